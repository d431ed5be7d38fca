#pragma once

#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// A decimal 32-bit integer from 1 to 12 ("01" is January).
class MonthValidator : public BaseValidator {
public:
    bool validate(std::string_view value) const override;
};

}  // namespace tazu::core
