#pragma once

#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// A decimal 32-bit integer greater than 0.
class AboveZeroValidator : public BaseValidator {
public:
    bool validate(std::string_view value) const override;
};

}  // namespace tazu::core
