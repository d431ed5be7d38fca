#pragma once

#include <string>

namespace mobileSDK_UI {

// A value the merchant supplies for the customer field of the same name.
class AdditionalField {
public:
    virtual ~AdditionalField() = default;

    virtual std::string name() const = 0;
    virtual std::string value() const = 0;
};

}  // namespace mobileSDK_UI
