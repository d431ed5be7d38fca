#pragma once

#include "TazuCore/validators/base/RegexValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// An age of 1 to 3 digits.
class MinAgeValidator : public RegexValidator {
public:
    MinAgeValidator() : RegexValidator(patterns::kAge) {}
};

}  // namespace tazu::core
