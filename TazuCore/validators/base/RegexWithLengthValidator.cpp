#include "TazuCore/validators/base/RegexWithLengthValidator.h"

#include "TazuCore/validators/Utf8Text.h"

namespace tazu::core {

bool RegexWithLengthValidator::validate(std::string_view value) const {
    // The cheap length test first: an over-long value never reaches the pattern.
    return utf8::utf16LengthAtMost(value, length_) && pattern_->matchesWhole(value);
}

}  // namespace tazu::core
