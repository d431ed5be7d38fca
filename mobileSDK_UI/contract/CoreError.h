#pragma once

#include <string>
#include <utility>

#include "mobileSDK_UI/contract/CoreErrorCode.h"

namespace mobileSDK_UI {

// The one failure type of the UI's event streams: a kind, the message for the host and the
// log, and whether it was a bank page that could not be fetched (the customer is told it as the
// bank's). All are fixed when the error is made.
class CoreError {
public:
    CoreError(CoreErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}

    // The failure of a bank page (a challenge or version-1 page) that could not be fetched.
    static CoreError bankPage(CoreErrorCode code, std::string message) {
        CoreError error(code, std::move(message));
        error.isBankPage_ = true;
        return error;
    }

    CoreErrorCode code() const { return code_; }
    const std::string& message() const { return message_; }
    bool isBankPage() const { return isBankPage_; }

    friend bool operator==(const CoreError&, const CoreError&) = default;

private:
    CoreErrorCode code_;
    std::string message_;
    bool isBankPage_ = false;
};

// Messages of the failures the UI detects itself; they carry the code Unknown.
namespace uiErrorMessage {
inline constexpr const char* kPaymentMethodsListIsEmpty = "Payment methods list is empty";
inline constexpr const char* kApplePayIsNotSupported = "ApplePay is not supported on that device";
inline constexpr const char* kFailedToCreateApplePayRequest = "Failed to create payment request to ApplePay";
inline constexpr const char* kFailedToPresentApplePay = "Failed to present ApplePay";
}  // namespace uiErrorMessage

}  // namespace mobileSDK_UI
