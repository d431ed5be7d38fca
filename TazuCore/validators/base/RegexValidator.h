/*
 * Obtains a compiled pattern at construction and asks it to cover the whole value on each check,
 * adding no length limit; the validator shares ownership of that pattern.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// The whole value matches `pattern`.
class RegexValidator : public BaseValidator {
public:
    explicit RegexValidator(std::string_view pattern) : pattern_(compilePattern(pattern)) {}

    const std::string& pattern() const { return pattern_->text(); }
    bool validate(std::string_view value) const override { return pattern_->matchesWhole(value); }

private:
    std::shared_ptr<const RegexPattern> pattern_;
};

}  // namespace tazu::core
