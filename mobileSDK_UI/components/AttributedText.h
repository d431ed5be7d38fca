#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "mobileSDK_UI/contract/TranslationWithLink.h"

namespace mobileSDK_UI {

// A provider message with its tappable parts, styled for a QML Text in StyledText format. The
// colours are taken from the scheme when the string is made, so a string made under one scheme
// keeps them after the scheme changes.
class AttributedString {
public:
    struct Run {
        QString text;
        std::optional<QString> url;  // present: the run is a link
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    AttributedString(std::vector<Run> runs, QColor baseColor, QColor linkColor);

    const std::vector<Run>& runs() const { return runs_; }
    QString plainText() const;
    QColor baseColor() const { return baseColor_; }
    QColor linkColor() const { return linkColor_; }

    // The markup for Text.StyledText: every run escaped, links underlined in the link colour and
    // carrying their URL, the rest in the base colour.
    QString styledText() const;

private:
    std::vector<Run> runs_;
    QColor baseColor_;
    QColor linkColor_;
};

// Marks the first case-sensitive occurrence of each link's text in the message as that link; a
// link without text or URL, or whose text is not in the message, is left out, and a later link
// found at the same place replaces an earlier one there. No message gives an empty string.
AttributedString makeAttributedString(const TranslationWithLink& record);

}  // namespace mobileSDK_UI
