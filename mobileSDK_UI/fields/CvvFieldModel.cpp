/*
 * Judges a security code by its length alone and leaves the digits-only rule to the edit policy.
 */
#include "mobileSDK_UI/fields/CvvFieldModel.h"

#include <memory>

#include "mobileSDK_UI/fields/EmptyTransformation.h"

namespace mobileSDK_UI {

// The length limit and the check both follow this brand, so another brand needs a new model.
CvvFieldModel::CvvFieldModel(CardType cardType)
    : cardType_(cardType), editPolicy_(std::make_shared<EmptyTransformation>(), isAsciiDigit, requiredLength(cardType)) {}

void CvvFieldModel::validateCvv(const QString& cvv, bool initialCheck) {
    if (cvv.isEmpty()) {
        check_.setEmpty(initialCheck);
    } else if (characterCount(cvv) == requiredLength(cardType_)) {
        check_.setValid();
    } else {
        check_.setInvalid(L::MessageInvalidCvv);
    }
}

}  // namespace mobileSDK_UI
