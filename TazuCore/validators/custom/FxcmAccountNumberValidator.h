/*
 * Applies the shared account-number pattern to the whole value; its lower bound of 0 admits the
 * empty text.
 */
#pragma once

#include "TazuCore/validators/base/RegexValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// Up to 11 digits.
class FxcmAccountNumberValidator : public RegexValidator {
public:
    FxcmAccountNumberValidator() : RegexValidator(patterns::kAccountNumber) {}
};

}  // namespace tazu::core
