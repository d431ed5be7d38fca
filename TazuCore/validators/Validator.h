#pragma once

#include <string_view>

namespace tazu::core {

// A check of one text typed by the customer.
class Validator {
public:
    virtual ~Validator() = default;
    virtual bool isValid(std::string_view value) const = 0;
};

}  // namespace tazu::core
