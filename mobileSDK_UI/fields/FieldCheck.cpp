#include "mobileSDK_UI/fields/FieldCheck.h"

#include "mobileSDK_UI/services/Bundle.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

std::string localizedText(L key) { return getString(sdkBundle(), rawValue(key)); }

void FieldCheck::setEmpty(bool initialCheck) {
    errorMessage = localizedText(L::MessageRequiredField);
    isValueValid = false;
    isFieldValid = initialCheck;
}

// The last message stays: the input does not show it while the text is valid.
void FieldCheck::setValid() {
    isValueValid = true;
    isFieldValid = true;
}

void FieldCheck::setInvalid(L message) {
    errorMessage = localizedText(message);
    isValueValid = false;
    isFieldValid = false;
}

}  // namespace mobileSDK_UI
