#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// The whole value matches `pattern` and has at most `length` characters (UTF-16 units).
class RegexWithLengthValidator : public BaseValidator {
public:
    RegexWithLengthValidator(std::string_view pattern, std::int32_t length)
        : pattern_(compilePattern(pattern)), length_(length) {}

    const std::string& pattern() const { return pattern_->text(); }
    std::int32_t length() const { return length_; }
    bool validate(std::string_view value) const override;

private:
    std::shared_ptr<const RegexPattern> pattern_;
    std::int32_t length_;
};

}  // namespace tazu::core
