#pragma once

#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// A card expiry: month and two-digit year, with or without a slash.
class ExpiryValidator : public RegexWithLengthValidator {
public:
    ExpiryValidator() : RegexWithLengthValidator(patterns::kExpiry, 5) {}
};

}  // namespace tazu::core
