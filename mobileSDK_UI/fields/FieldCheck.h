#pragma once

#include <string>

#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// The verdict every card input keeps: what the owner acts on (`isValueValid`) and what the
// person sees (`isFieldValid` with `errorMessage`). They differ only for an empty text at the
// check on appearance, which reports it invalid without showing an error.
struct FieldCheck {
    bool isValueValid = false;
    bool isFieldValid = true;
    std::string errorMessage;

    friend bool operator==(const FieldCheck&, const FieldCheck&) = default;

    // The shared verdicts, each looking the text up at the moment of the check.
    void setEmpty(bool initialCheck);
    void setValid();
    void setInvalid(L message);
};

// The module's text for a key, looked up now.
std::string localizedText(L key);

}  // namespace mobileSDK_UI
