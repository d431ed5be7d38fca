/*
 * Applies the shared four-digit pattern to the whole value without checking a range, so "0000"
 * passes.
 */
#pragma once

#include "TazuCore/validators/base/RegexValidator.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {

// Four digits.
class YearValidator : public RegexValidator {
public:
    YearValidator() : RegexValidator(patterns::kYear) {}
};

}  // namespace tazu::core
