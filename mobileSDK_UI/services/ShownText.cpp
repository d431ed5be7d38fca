#include "mobileSDK_UI/services/ShownText.h"

namespace mobileSDK_UI {

QString shownText(const QString& text) {
    if (text.size() <= kShownTextLimit) return text;
    qsizetype end = kShownTextLimit - 1;
    if (text.at(end - 1).isHighSurrogate()) --end;
    return text.first(end) + QChar(0x2026);
}

std::string shownText(std::string_view text) {
    // Fewer bytes than the limit are fewer UTF-16 units too.
    const auto limit = static_cast<std::size_t>(kShownTextLimit);
    if (text.size() <= limit) return std::string(text);
    // Only the start can show, and a UTF-16 unit takes at most three bytes: this much holds more
    // units than are kept, and a character it cuts in two lies past the cut.
    const auto start = text.substr(0, 3 * limit + 3);
    return shownText(QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size()))).toStdString();
}

}  // namespace mobileSDK_UI
