#include "mobileSDK_UI/services/Texts.h"

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QString Texts::getString(const QString& key) const {
    return QString::fromStdString(mobileSDK_UI::getString(sdkBundle(), key.toStdString()));
}

QString Texts::getOverriddenString(const QString& key, const QVariant& variant) const {
    std::optional<std::string> variantText;
    if (!variant.isNull()) variantText = variant.toString().toStdString();
    return QString::fromStdString(mobileSDK_UI::getOverriddenString(key.toStdString(), variantText));
}

QString Texts::breakingOnlyAtDots(const QString& text) const { return mobileSDK_UI::breakingOnlyAtDots(text); }

QString breakingOnlyAtDots(const QString& text) {
    constexpr char16_t kNonBreakingHyphen = 0x2011;
    constexpr char16_t kZeroWidthSpace = 0x200B;
    const auto inName = [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'.'; };
    QString shown;
    shown.reserve(text.size() + text.size() / 4);
    for (qsizetype at = 0; at < text.size();) {
        if (!inName(text[at])) {
            shown += text[at++];
            continue;
        }
        qsizetype end = at;
        bool hasWord = false;
        for (; end < text.size() && inName(text[end]); ++end) hasWord = hasWord || text[end].isLetterOrNumber();
        for (; at < end; ++at) {
            const QChar c = text[at];
            if (hasWord && c == u'-') {
                shown += QChar(kNonBreakingHyphen);
                continue;
            }
            shown += c;
            if (hasWord && c == u'.' && at + 1 < end && text[at + 1].isLetterOrNumber()) shown += QChar(kZeroWidthSpace);
        }
    }
    return shown;
}

}  // namespace mobileSDK_UI
