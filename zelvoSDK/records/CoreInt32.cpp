/*
 * Narrows 64-bit host integers to the 32 bits a core field holds, refusing what does not fit.
 */
#include "zelvoSDK/records/CoreInt32.h"

#include <limits>
#include <utility>
#include <string>

namespace zelvoSDK {

Result<std::optional<std::int32_t>, PaymentError> coreInt32(std::optional<std::int64_t> value, std::string_view field) {
    if (!value) return std::optional<std::int32_t>{};
    // Both limits are themselves allowed: 2147483647 passes and 2147483648 is refused.
    if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
        return PaymentError::illegalArgument(field, std::to_string(*value) + " is outside the 32-bit range");
    }
    return std::optional<std::int32_t>{static_cast<std::int32_t>(*value)};
}

std::optional<std::int32_t> CoreInt32Fields::operator()(std::optional<std::int64_t> value, std::string_view field) {
    auto narrowed = coreInt32(value, field);
    if (narrowed) return narrowed.value();
    // Later refusals are dropped, so the error names the first bad field in reading order.
    if (!firstRefusal_) firstRefusal_ = std::move(narrowed).error();
    // A refused value looks the same as an absent one here, so the caller must look at
    // firstRefusal() before using the converted record.
    return std::nullopt;
}

}  // namespace zelvoSDK
