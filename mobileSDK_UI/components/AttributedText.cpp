/*
 * Splits a provider message into plain and link runs and writes them as markup. Making the string
 * gives each character the index of its link, then joins neighbours with the same index into runs;
 * the markup is built from those runs on each call.
 */
#include "mobileSDK_UI/components/AttributedText.h"

#include <utility>

#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {

AttributedString::AttributedString(std::vector<Run> runs, QColor baseColor, QColor linkColor)
    : runs_(std::move(runs)), baseColor_(baseColor), linkColor_(linkColor) {}

QString AttributedString::plainText() const {
    QString text;
    for (const auto& run : runs_) text += run.text;
    return text;
}

namespace {

QString escaped(const QString& text) {
    // Escaping comes first; the other way round, the <br> tags would themselves be escaped and
    // shown as text.
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

}  // namespace

QString AttributedString::styledText() const {
    QString markup;
    // HexArgb keeps the alpha channel, which the default name format drops.
    const QString base = baseColor_.name(QColor::HexArgb);
    const QString link = linkColor_.name(QColor::HexArgb);
    for (const auto& run : runs_) {
        if (run.url) {
            // One arg call with all three texts fills them in a single pass, so a "%1" inside a
            // message or URL is not taken for a placeholder.
            markup += QStringLiteral("<a href=\"%1\"><font color=\"%2\"><u>%3</u></font></a>")
                          .arg(run.url->toHtmlEscaped(), link, escaped(run.text));
        } else {
            markup += QStringLiteral("<font color=\"%1\">%2</font>").arg(base, escaped(run.text));
        }
    }
    return markup;
}

AttributedString makeAttributedString(const TranslationWithLink& record) {
    const auto scheme = UIScheme::colorScheme();
    const QColor base = scheme->color(ColorRole::SecondaryText);
    const QColor linkColor = scheme->color(ColorRole::LinkText);
    const auto message = record.message();
    if (!message) return AttributedString({}, base, linkColor);

    const QString text = QString::fromStdString(*message);
    // The link each UTF-16 unit belongs to (-1: plain text).
    std::vector<int> owner(static_cast<std::size_t>(text.size()), -1);
    std::vector<QString> urls;
    for (const auto& link : record.messageLinks().value_or(std::vector<std::shared_ptr<const Link>>{})) {
        if (!link) continue;
        const auto linkText = link->messageLink();
        const auto url = link->url();
        if (!linkText || !url) continue;
        const QString needle = QString::fromStdString(*linkText);
        // An empty text would be found at 0, so it is treated as absent.
        const qsizetype at = needle.isEmpty() ? -1 : text.indexOf(needle, 0, Qt::CaseSensitive);
        if (at < 0) continue;
        urls.push_back(QString::fromStdString(*url));
        // Overlaps are settled per character: in "abcd", a link "abc" followed by a link "bcd"
        // keeps only "a".
        for (qsizetype i = at; i < at + needle.size(); ++i) owner[static_cast<std::size_t>(i)] = int(urls.size()) - 1;
    }

    std::vector<AttributedString::Run> runs;
    for (qsizetype start = 0; start < text.size();) {
        const int current = owner[static_cast<std::size_t>(start)];
        // Extends the run while the owner stays the same. "See terms" with the link "terms" gives
        // "See " and "terms"; adjacent links stay apart even with equal URLs, as their indices
        // differ.
        qsizetype end = start + 1;
        while (end < text.size() && owner[static_cast<std::size_t>(end)] == current) ++end;
        AttributedString::Run run{text.mid(start, end - start), std::nullopt};
        if (current >= 0) run.url = urls[static_cast<std::size_t>(current)];
        runs.push_back(std::move(run));
        start = end;
    }
    return AttributedString(std::move(runs), base, linkColor);
}

}  // namespace mobileSDK_UI
