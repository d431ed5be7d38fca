/*
 * Writes text into a mask by walking both side by side, and strips it by testing each character
 * against the mask's literals, without regard to position.
 */
#include "mobileSDK_UI/fields/InputMaskTransformation.h"

#include <utility>

#include "mobileSDK_UI/fields/Characters.h"

namespace mobileSDK_UI {

InputMaskTransformation::InputMaskTransformation(QChar maskCharacter, bool unmaskingEnabled, QString mask)
    : maskCharacter_(maskCharacter), unmaskingEnabled_(unmaskingEnabled), mask_(std::move(mask)) {}

QString InputMaskTransformation::transformed(const QString& modelText) const {
    const auto text = characters(modelText);
    QString result;
    result.reserve(mask_.size() + modelText.size());
    std::size_t read = 0;
    for (const QChar m : mask_) {
        // Stopping here keeps a trailing literal off: with mask ##/## and slot #, "12" stays "12",
        // while "123" becomes "12/3".
        if (read >= text.size()) break;
        if (m == maskCharacter_) {
            result += text[read++];
        } else if (text[read] == QStringView(&m, 1)) {
            // The text already carries this literal, so it is consumed; otherwise "12/3" would put
            // the slash into the next slot.
            result += text[read++];
        } else {
            result += m;
        }
    }
    return result;
}

QString InputMaskTransformation::untransformed(const QString& shownText) const {
    if (!unmaskingEnabled_) return shownText;
    QString result;
    result.reserve(shownText.size());
    for (const QStringView character : characters(shownText)) {
        if (!isLiteral(character)) result += character;
    }
    return result;
}

bool InputMaskTransformation::isFormattingCharacter(QStringView character) const { return isLiteral(character); }

bool InputMaskTransformation::isLiteral(QStringView character) const {
    // Mask literals are single UTF-16 units, so a longer character is never one.
    return character.size() == 1 && character.front() != maskCharacter_ && mask_.contains(character.front());
}

}  // namespace mobileSDK_UI
