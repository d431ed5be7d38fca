/*
 * Pairs a pattern with an inclusive length range, both fixed at construction; a value must satisfy
 * the two together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// The whole value matches `pattern` and has from `minLength` to `maxLength` characters
// (UTF-16 units).
class RegexWithMaxMinLengthValidator : public BaseValidator {
public:
    // Pass minLength no greater than maxLength: with 5 and 3, a count would have to be above 4 and
    // at most 3, so every value is rejected.
    RegexWithMaxMinLengthValidator(std::string_view pattern, std::int32_t minLength,
                                   std::int32_t maxLength)
        : pattern_(compilePattern(pattern)), minLength_(minLength), maxLength_(maxLength) {}

    const std::string& pattern() const { return pattern_->text(); }
    std::int32_t minLength() const { return minLength_; }
    std::int32_t maxLength() const { return maxLength_; }
    bool validate(std::string_view value) const override;

private:
    std::shared_ptr<const RegexPattern> pattern_;
    std::int32_t minLength_;
    std::int32_t maxLength_;
};

}  // namespace tazu::core
