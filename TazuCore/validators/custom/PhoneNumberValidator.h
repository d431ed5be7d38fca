#pragma once

#include "TazuCore/validators/base/RegexWithMaxMinLengthValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// A phone number of 4 to 24 digits, no leading plus sign.
class PhoneNumberValidator : public RegexWithMaxMinLengthValidator {
public:
    PhoneNumberValidator() : RegexWithMaxMinLengthValidator(patterns::kPhone, 4, 24) {}
};

}  // namespace tazu::core
