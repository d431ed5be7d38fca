#pragma once

#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// An e-mail address of at most 100 characters.
class EmailValidator : public RegexWithLengthValidator {
public:
    EmailValidator() : RegexWithLengthValidator(patterns::kEmail, 100) {}
};

}  // namespace tazu::core
