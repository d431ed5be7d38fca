/*
 * Parses the value as a decimal integer and accepts 1 to 12, so "+1" and "012" pass.
 */
#include "TazuCore/validators/custom/MonthValidator.h"

#include "TazuCore/validators/custom/DecimalInt32.h"

namespace tazu::core {

bool MonthValidator::validate(std::string_view value) const {
    const auto number = parseDecimalInt32(value);
    return number && *number >= 1 && *number <= 12;
}

}  // namespace tazu::core
