/*
 * Accepts a value by its UTF-16 length, counting no further than length_ requires.
 */
#include "TazuCore/validators/base/LengthValidator.h"

#include "TazuCore/validators/Utf8Text.h"

namespace tazu::core {

bool LengthValidator::validate(std::string_view value) const {
    return utf8::utf16LengthAtMost(value, length_);
}

}  // namespace tazu::core
