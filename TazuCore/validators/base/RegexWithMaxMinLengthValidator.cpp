/*
 * Tests the length range first, so the pattern runs only on values within both inclusive bounds.
 */
#include "TazuCore/validators/base/RegexWithMaxMinLengthValidator.h"

#include "TazuCore/validators/Utf8Text.h"

namespace tazu::core {

bool RegexWithMaxMinLengthValidator::validate(std::string_view value) const {
    return utf8::utf16LengthWithin(value, minLength_, maxLength_) && pattern_->matchesWhole(value);
}

}  // namespace tazu::core
