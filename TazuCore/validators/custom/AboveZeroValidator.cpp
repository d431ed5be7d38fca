/*
 * Parses the value as a decimal integer and requires a positive one: "+5" passes, "0" fails.
 */
#include "TazuCore/validators/custom/AboveZeroValidator.h"

#include "TazuCore/validators/custom/DecimalInt32.h"

namespace tazu::core {

bool AboveZeroValidator::validate(std::string_view value) const {
    const auto number = parseDecimalInt32(value);
    return number && *number > 0;
}

}  // namespace tazu::core
