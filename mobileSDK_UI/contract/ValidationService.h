#pragma once

#include <string>

namespace mobileSDK_UI {

// Pure checks of card data as typed.
class ValidationService {
public:
    virtual ~ValidationService() = default;

    virtual bool isCardHolderNameValid(const std::string& value) const = 0;
    virtual bool isPanValidatorValid(const std::string& value) const = 0;
};

}  // namespace mobileSDK_UI
