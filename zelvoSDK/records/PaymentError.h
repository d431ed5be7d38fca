#pragma once

#include <string>
#include <string_view>

#include "zelvoSDK/Export.h"
#include "zelvoSDK/records/PaymentErrorCode.h"

namespace zelvoSDK {

// Why a flow ended with status 500, or why the SDK refused a value the host gave it. Made by
// the SDK only; hosts read it.
class ZELVO_EXPORT PaymentError {
public:
    PaymentError(PaymentErrorCode code, std::string message);

    // A host value the SDK cannot use, named by the path of its field ("recurrentInfo.interval").
    static PaymentError illegalArgument(std::string_view field, std::string_view problem);

    PaymentErrorCode code() const { return code_; }
    std::string_view codeString() const { return zelvoSDK::codeString(code_); }
    const std::string& message() const { return message_; }

    bool operator==(const PaymentError&) const = default;

private:
    PaymentErrorCode code_;
    std::string message_;
};

}  // namespace zelvoSDK
