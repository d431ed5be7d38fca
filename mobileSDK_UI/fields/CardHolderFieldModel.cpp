/*
 * Sets up the card holder input and turns each check of its text into an empty, valid or invalid
 * state.
 */
#include "mobileSDK_UI/fields/CardHolderFieldModel.h"

#include <memory>

#include "mobileSDK_UI/contract/ValidationService.h"
#include "mobileSDK_UI/fields/EmptyTransformation.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace mobileSDK_UI {

CardHolderFieldModel::CardHolderFieldModel()
    : editPolicy_(std::make_shared<EmptyTransformation>(), isNameCharacter, std::nullopt) {}

// The initialCheck flag matters only for an empty text; a filled one is judged the same way on the
// first check as later.
void CardHolderFieldModel::validateCardHolder(const QString& cardHolder, bool initialCheck) {
    if (cardHolder.isEmpty()) {
        check_.setEmpty(initialCheck);
        return;
    }
    // Untrimmed: what counts as a name is the rule's alone.
    const auto service = serviceLocator().resolve<ValidationService>();
    // An unresolved service counts as a failed check, so the name is reported invalid.
    if (service && service->isCardHolderNameValid(cardHolder.toStdString())) {
        check_.setValid();
    } else {
        check_.setInvalid(L::MessageCardHolder);
    }
}

}  // namespace mobileSDK_UI
