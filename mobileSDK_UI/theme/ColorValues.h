#pragma once

#include <QColor>
#include <cstdint>

namespace mobileSDK_UI {

// Colour notation of the schemes: opaque sRGB from 0xRRGGBB, and black or white at an opacity.
inline QColor rgb(std::uint32_t rrggbb) {
    return QColor(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}
inline QColor blackAt(double opacity) { return QColor::fromRgbF(0, 0, 0, float(opacity)); }
inline QColor whiteAt(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }
inline const QColor kBlack = rgb(0x000000);
inline const QColor kWhite = rgb(0xFFFFFF);

}  // namespace mobileSDK_UI
