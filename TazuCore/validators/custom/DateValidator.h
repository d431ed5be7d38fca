#pragma once

#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// A day-month-year date such as 31-12-1999.
class DateValidator : public RegexWithLengthValidator {
public:
    DateValidator() : RegexWithLengthValidator(patterns::kDate, 10) {}
};

}  // namespace tazu::core
