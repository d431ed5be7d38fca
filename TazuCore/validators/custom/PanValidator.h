#pragma once

#include <cstddef>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// A card number: 12 to 19 ASCII digits whose Luhn checksum is a multiple of 10. The checksum
// alone would pass "0", "00" or digits mixed with letters, so the digits and the length are
// required as well.
class PanValidator : public BaseValidator {
public:
    static constexpr std::size_t kMinDigits = 12;
    static constexpr std::size_t kMaxDigits = 19;

    bool validate(std::string_view value) const override;
};

}  // namespace tazu::core
