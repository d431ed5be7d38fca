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
    if (text.size() <= static_cast<std::size_t>(kShownTextLimit)) return std::string(text);
    return shownText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

}  // namespace mobileSDK_UI
