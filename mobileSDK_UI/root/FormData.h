#pragma once

#include <string>
#include <vector>

#include "mobileSDK_UI/contract/FieldValue.h"

namespace mobileSDK_UI {

// What was typed into one row of the payment-methods list.
struct FormData {
    std::string cardCVV;
    std::string cardNumber;
    std::string cardHolder;
    std::string cardExpiry;
    // The card-on-file agreement box.
    bool isCOFAgreementChecked = false;
    std::vector<FieldValue> customerFieldValues;

    friend bool operator==(const FormData&, const FormData&) = default;
};

}  // namespace mobileSDK_UI
