#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace mobileSDK_UI {

// Texts from the host or the provider are shown cut to this many UTF-16 units, ending in "…".
// Qt lays out a long unbroken text in time that grows with the square of its length, so a
// megabyte of payment id would hold the main thread for minutes; no real id or description
// comes near this.
inline constexpr qsizetype kShownTextLimit = 500;

// `text` as shown: unchanged up to the limit, else its start (never half a surrogate pair)
// followed by "…".
QString shownText(const QString& text);
std::string shownText(std::string_view text);

}  // namespace mobileSDK_UI
