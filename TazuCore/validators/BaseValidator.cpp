/*
 * Gives derived validators a shared entry point that trims before their rule runs, and a shared
 * way to obtain compiled patterns.
 */
#include "TazuCore/validators/BaseValidator.h"

#include "TazuCore/utils/Log.h"
#include "TazuCore/validators/Utf8Text.h"

namespace tazu::core {

bool BaseValidator::isValid(std::string_view value) const {
    const std::string_view trimmed = utf8::trimWhitespace(value);
    return !trimmed.empty() && validate(trimmed);
}

std::shared_ptr<const RegexPattern> BaseValidator::compilePattern(std::string_view pattern) {
    auto compiled = RegexPattern::compile(pattern);
    // A failed compile still returns an object, not null, so holders can call its match methods
    // unconditionally.
    if (!compiled->compiled()) {
        TAZU_LOG_DEBUG("Validator", "validator pattern does not compile, every value is refused: " +
                                        compiled->compileError());
    }
    return compiled;
}

}  // namespace tazu::core
