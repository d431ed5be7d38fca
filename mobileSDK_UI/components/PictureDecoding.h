#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace mobileSDK_UI {

// A picture the host gives as file bytes (PNG, JPEG or SVG). A vector picture is rendered at its
// own size times the densest screen's device pixel ratio, and carries that ratio, so it is drawn
// crisp rather than scaled up; a raster picture is taken as it is. Nothing when the bytes are not
// a picture.
std::optional<QImage> decodePicture(const QByteArray& encoded);

}  // namespace mobileSDK_UI
