/*
 * Judges a proposed edit on a copy of the shown text, then rebuilds the model and shown texts
 * through the transformation. An edit passes the range check and allowsChange before it is applied
 * and reformatted. Literals may appear or vanish on the way, so the caret is carried over as a
 * count of typed characters, not as an index.
 */
#include "mobileSDK_UI/fields/TextEditPolicy.h"

#include <algorithm>
#include <utility>

namespace mobileSDK_UI {
namespace {

bool isWithin(const QString& text, const TextEdit& edit) {
    return edit.start >= 0 && edit.start <= edit.end && edit.end <= text.size();
}

// Person-typed characters (not the transformation's blanks and literals) before the caret.
qsizetype significantBefore(const CustomFormatterTransformation& transformation, QStringView text, qsizetype caret) {
    qsizetype count = 0;
    qsizetype position = 0;
    for (const QStringView character : characters(text)) {
        position += character.size();
        // A character that straddles the caret is not counted.
        if (position > caret) break;
        if (!transformation.isFormattingCharacter(character)) ++count;
    }
    return count;
}

// The UTF-16 position just after the given number of person-typed characters.
qsizetype positionAfter(const CustomFormatterTransformation& transformation, QStringView text, qsizetype significant) {
    if (significant == 0) return 0;
    qsizetype position = 0;
    for (const QStringView character : characters(text)) {
        position += character.size();
        if (!transformation.isFormattingCharacter(character) && --significant == 0) return position;
    }
    // Reached when reformatting kept fewer typed characters than were counted, as when a mask
    // drops the excess.
    return text.size();
}

}  // namespace

// formatter_ reads the member transformation_, declared before it, because the parameter has been
// moved from by then.
TextEditPolicy::TextEditPolicy(std::shared_ptr<const CustomFormatterTransformation> transformation,
                               CharacterFilter isAllowedCharacter, std::optional<qsizetype> maxLength)
    : transformation_(std::move(transformation)),
      formatter_(transformation_),
      isAllowedCharacter_(std::move(isAllowedCharacter)),
      maxLength_(maxLength) {}

bool TextEditPolicy::allowsChange(const QString& shownText, const TextEdit& edit) const {
    if (edit.replacement.isEmpty()) return true;
    const auto inserted = characters(edit.replacement);
    if (!std::all_of(inserted.begin(), inserted.end(), [&](QStringView c) { return isAllowedCharacter_(c); })) {
        return false;
    }
    if (!maxLength_) return true;
    if (!isWithin(shownText, edit)) return false;
    QString changed = shownText;
    changed.replace(edit.start, edit.end - edit.start, edit.replacement);
    // Counting after the replacement lets a selection in a full field be overwritten: at 19 of 19,
    // two characters over three give 18.
    return characterCount(transformation_->untransformed(changed)) <= *maxLength_;
}

TextEditOutcome TextEditPolicy::apply(const QString& shownText, const TextEdit& edit) const {
    if (!isWithin(shownText, edit) || !allowsChange(shownText, edit)) {
        // The range may be invalid here, so the caret is clamped into the text.
        return {false, shownText, transformation_->untransformed(shownText), std::clamp<qsizetype>(edit.start, 0, shownText.size())};
    }
    QString changed = shownText;
    changed.replace(edit.start, edit.end - edit.start, edit.replacement);
    // With mask ##/## and slot #, typing 3 after "12" gives "123" and a count of 3; the text
    // becomes "12/3" and the caret lands at 4.
    const qsizetype typedBeforeCaret =
        significantBefore(*transformation_, changed, edit.start + edit.replacement.size());
    QString model = modelText(changed);
    QString shown = transformation_->transformed(model);
    const qsizetype caret = positionAfter(*transformation_, shown, typedBeforeCaret);
    return {true, std::move(shown), std::move(model), caret};
}

QString TextEditPolicy::shownText(const QString& modelText) const { return transformation_->transformed(modelText); }

QString TextEditPolicy::modelText(const QString& shownText) const {
    // With mask ##/## and unmasking on, "12/345" goes to "12345", then "12/34" and finally "1234".
    return transformation_->untransformed(transformation_->transformed(transformation_->untransformed(shownText)));
}

}  // namespace mobileSDK_UI
