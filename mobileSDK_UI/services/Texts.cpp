/*
 * Serves the UI's text lookups as QString and prepares long names for line wrapping. The lookups
 * convert their arguments and pass them to the functions of Localization. The two breaking
 * functions walk the text with forEachRun and add invisible break points, so their result is meant
 * for display and may no longer equal the input.
 */
#include "mobileSDK_UI/services/Texts.h"

#include <QFontMetricsF>
#include <QStringView>

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QString Texts::getString(const QString& key) const {
    return QString::fromStdString(mobileSDK_UI::getString(sdkBundle(), key.toStdString()));
}

QString Texts::getOverriddenString(const QString& key, const QVariant& variant) const {
    std::optional<std::string> variantText;
    // Without this test a null variant would turn into an empty one, and the Overrides table would
    // be asked for the key followed by a bare "_".
    if (!variant.isNull()) variantText = variant.toString().toStdString();
    return QString::fromStdString(mobileSDK_UI::getOverriddenString(key.toStdString(), variantText));
}

QString Texts::breakingOnlyAtDots(const QString& text, const QFont& font, qreal lineWidth) const {
    return mobileSDK_UI::breakingOnlyAtDots(text, font, lineWidth);
}

QString Texts::breakingAtSeparators(const QString& text, const QFont& font, qreal lineWidth) const {
    return mobileSDK_UI::breakingAtSeparators(text, font, lineWidth);
}

namespace {

constexpr char16_t kNonBreakingHyphen = 0x2011;
constexpr char16_t kZeroWidthSpace = 0x200B;

// Calls `each(from, to)` for every run of `text` whose characters are all `inRun`, and appends
// the characters between runs to `shown` as they are.
template <typename InRun, typename Each>
void forEachRun(const QString& text, QString& shown, InRun inRun, Each each) {
    for (qsizetype at = 0; at < text.size();) {
        if (!inRun(text[at])) {
            shown += text[at++];
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && inRun(text[end])) ++end;
        // The character at `at` is already in the run, so `end` is at least at + 1 and the loop
        // always advances.
        each(at, end);
        at = end;
    }
}

}  // namespace

// "a-b.cd" comes out as "a", a non-breaking hyphen, "b.", a zero-width space and "cd", so the line
// can break only after the dot.
QString breakingOnlyAtDots(const QString& text, const QFont& font, qreal lineWidth) {
    const QFontMetricsF metrics(font);
    const auto inName = [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'.'; };
    QString shown;
    shown.reserve(text.size() + text.size() / 4);
    forEachRun(text, shown, inName, [&](qsizetype at, qsizetype end) {
        bool hasWord = false;
        for (qsizetype i = at; i < end; ++i) hasWord = hasWord || text[i].isLetterOrNumber();
        // A run of hyphens and dots alone, such as a dash between two words or "...", is copied
        // unchanged.
        if (!hasWord) {
            shown += QStringView(text).sliced(at, end - at);
            return;
        }
        while (at < end) {
            // One label, with the dot that ends it.
            qsizetype labelEnd = at;
            while (labelEnd < end && text[labelEnd] != u'.') ++labelEnd;
            if (labelEnd < end) ++labelEnd;
            const QString label = text.sliced(at, labelEnd - at);
            // A label wider than the line cannot be kept whole, so it alone also gets break points
            // after its hyphens.
            const bool breaksAtHyphens = metrics.horizontalAdvance(label) > lineWidth;
            for (; at < labelEnd; ++at) {
                const QChar c = text[at];
                if (c == u'-') {
                    shown += QChar(kNonBreakingHyphen);
                    if (breaksAtHyphens && at + 1 < labelEnd) shown += QChar(kZeroWidthSpace);
                    continue;
                }
                shown += c;
                // Only a dot directly before a letter or digit gets a break point, so a closing
                // dot never does.
                if (c == u'.' && at + 1 < end && text[at + 1].isLetterOrNumber()) shown += QChar(kZeroWidthSpace);
            }
        }
    });
    return shown;
}

QString breakingAtSeparators(const QString& text, const QFont& font, qreal lineWidth) {
    const QFontMetricsF metrics(font);
    const auto inWord = [](QChar c) { return !c.isSpace(); };
    const auto isSeparator = [](QChar c) { return c == u'_' || c == u'-' || c == u'.'; };
    QString shown;
    shown.reserve(text.size() + text.size() / 4);
    forEachRun(text, shown, inWord, [&](qsizetype at, qsizetype end) {
        const QStringView word = QStringView(text).sliced(at, end - at);
        // A word that fits on a line by itself needs no break points and stays as it is.
        if (metrics.horizontalAdvance(word.toString()) <= lineWidth) {
            shown += word;
            return;
        }
        for (qsizetype i = 0; i < word.size(); ++i) {
            shown += word[i];
            // The break goes after the last of several separators: "a__b" can break before "b" but
            // not between the underscores, and a separator ending the word adds none.
            if (isSeparator(word[i]) && i + 1 < word.size() && !isSeparator(word[i + 1])) shown += QChar(kZeroWidthSpace);
        }
    });
    return shown;
}

}  // namespace mobileSDK_UI
