#pragma once

#include <string>
#include <utility>

#include "mobileSDK_UI/contract/CoreErrorCode.h"

namespace mobileSDK_UI {

// The one failure type of the UI's event streams: a kind and the message shown to the
// customer in alerts. Both are fixed when the error is made.
class CoreError {
public:
    CoreError(CoreErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}

    CoreErrorCode code() const { return code_; }
    const std::string& message() const { return message_; }

    friend bool operator==(const CoreError&, const CoreError&) = default;

private:
    CoreErrorCode code_;
    std::string message_;
};

// Messages of the failures the UI detects itself; they carry the code Unknown.
namespace uiErrorMessage {
inline constexpr const char* kPaymentMethodsListIsEmpty = "Payment methods list is empty";
inline constexpr const char* kApplePayIsNotSupported = "ApplePay is not supported on that device";
inline constexpr const char* kFailedToCreateApplePayRequest = "Failed to create payment request to ApplePay";
inline constexpr const char* kFailedToPresentApplePay = "Failed to present ApplePay";
}  // namespace uiErrorMessage

}  // namespace mobileSDK_UI
