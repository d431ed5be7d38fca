#pragma once

#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// Letters, digits and spaces, at most 9 characters.
class AvsPostCodeValidator : public RegexWithLengthValidator {
public:
    AvsPostCodeValidator() : RegexWithLengthValidator(patterns::kPostCode, 9) {}
};

}  // namespace tazu::core
