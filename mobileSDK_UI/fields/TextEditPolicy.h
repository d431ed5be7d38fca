#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "mobileSDK_UI/fields/Characters.h"
#include "mobileSDK_UI/fields/CustomFormatter.h"

namespace mobileSDK_UI {

// One person's edit of a field: the UTF-16 range [start, end) of the shown text replaced by
// `replacement` (typing, paste, delete, a replaced selection, an input-method commit).
struct TextEdit {
    qsizetype start = 0;
    qsizetype end = 0;
    QString replacement;
};

struct TextEditOutcome {
    bool allowed = false;
    // On refusal: the current texts, unchanged.
    QString shownText;
    QString modelText;
    // UTF-16 index in `shownText`, after the same person-typed character as before the regrouping.
    qsizetype caret = 0;

    friend bool operator==(const TextEditOutcome&, const TextEditOutcome&) = default;
};

// Decides each edit of a styled input before it reaches the field, and formats the result:
// deletions always pass; an insertion holding any refused character is refused whole; the length
// limit counts the characters of the model text, after the edit.
class TextEditPolicy {
public:
    TextEditPolicy(std::shared_ptr<const CustomFormatterTransformation> transformation, CharacterFilter isAllowedCharacter,
                   std::optional<qsizetype> maxLength);

    const CustomFormatter& formatter() const { return formatter_; }
    std::optional<qsizetype> maxLength() const { return maxLength_; }

    bool allowsChange(const QString& shownText, const TextEdit& edit) const;
    TextEditOutcome apply(const QString& shownText, const TextEdit& edit) const;
    // The shown text for a model text that the owner sets.
    QString shownText(const QString& modelText) const;
    // The model text of what the field shows, as the field keeps it: through the shown form, so
    // a mask drops what lies beyond its slots.
    QString modelText(const QString& shownText) const;

private:
    std::shared_ptr<const CustomFormatterTransformation> transformation_;
    CustomFormatter formatter_;
    CharacterFilter isAllowedCharacter_;
    std::optional<qsizetype> maxLength_;
};

}  // namespace mobileSDK_UI
