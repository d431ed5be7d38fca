#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "zelvoSDK/records/PaymentError.h"
#include "zelvoSDK/records/Result.h"

namespace zelvoSDK {

// A host integer for a core field that holds 32 bits. A value outside that range is refused
// (illegalArguments naming `field`) rather than cut to its low bits, which would send the
// provider a different number than the host gave. Absent stays absent.
Result<std::optional<std::int32_t>, PaymentError> coreInt32(std::optional<std::int64_t> value, std::string_view field);

// coreInt32 over the many numbers of one record tree: keeps the first refusal, so a conversion
// can read every field in order and look once at the end.
class CoreInt32Fields {
public:
    std::optional<std::int32_t> operator()(std::optional<std::int64_t> value, std::string_view field);

    const std::optional<PaymentError>& firstRefusal() const { return firstRefusal_; }

private:
    std::optional<PaymentError> firstRefusal_;
};

}  // namespace zelvoSDK
