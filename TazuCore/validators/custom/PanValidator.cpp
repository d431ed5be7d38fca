#include "TazuCore/validators/custom/PanValidator.h"

namespace tazu::core {

bool PanValidator::validate(std::string_view value) const {
    if (value.size() < kMinDigits || value.size() > kMaxDigits) return false;
    int sum = 0;
    bool doubled = false;
    // From the last digit: every second one counts twice, less 9 when that exceeds 9.
    for (auto it = value.rbegin(); it != value.rend(); ++it) {
        if (*it < '0' || *it > '9') return false;
        const int digit = *it - '0';
        sum += doubled ? (digit >= 5 ? 2 * digit - 9 : 2 * digit) : digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

}  // namespace tazu::core
