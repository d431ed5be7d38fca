/*
 * Holds an upper length fixed at construction; the empty text passes for any length from 0 up, and
 * a negative length rejects every value.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// At most `length` characters (UTF-16 units).
class LengthValidator : public BaseValidator {
public:
    explicit LengthValidator(std::int32_t length) : length_(length) {}

    std::int32_t length() const { return length_; }
    bool validate(std::string_view value) const override;

private:
    std::int32_t length_;
};

}  // namespace tazu::core
