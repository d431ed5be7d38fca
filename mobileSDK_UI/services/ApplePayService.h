#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace mobileSDK_UI {

class PaymentOptions;

// A wallet payment request, ready to present. Its content is the wallet provider's; the UI
// only passes it on.
class WalletPaymentRequest {
public:
    virtual ~WalletPaymentRequest() = default;
};

// The outcome of one presentation of the wallet sheet. Cases in tag order 0 to 2.
struct ApplePayResult {
    struct DidAuthorizePayment {
        std::string token;
    };
    struct FailToPresent {};
    struct Canceled {};

    using Case = std::variant<DidAuthorizePayment, FailToPresent, Canceled>;

    Case value;
};

// The wallet sheet as the flow uses it. A phone's wallet sits behind this interface; Linux has
// none, so the default service answers that the device cannot make payments.
class ApplePayService {
public:
    using ResultHandler = std::function<void(const ApplePayResult&)>;

    virtual ~ApplePayService() = default;

    // Whether the device can pay with the wallet on the supported networks; asked afresh each
    // time.
    virtual bool canMakePayments() const = 0;
    // The request built from the payment options; null when the options carry no merchant id.
    virtual std::shared_ptr<const WalletPaymentRequest> makePaymentRequest(const PaymentOptions& options) const = 0;
    // Replaces the handler of the previous presentation, whoever installed it.
    virtual void setOnApplePayResult(ResultHandler handler) = 0;
    // The outcome arrives through the handler.
    virtual void present(std::shared_ptr<const WalletPaymentRequest> request) = 0;
    // An authorised sheet waits for the payment engine's answer.
    virtual bool hasPaymentCompletion() const = 0;
    // Answers the waiting sheet, once: the completion is dropped when called, so a later
    // answer never reaches a sheet that was already answered.
    virtual void completePayment(bool success) = 0;
};

// The process-wide service: made on first use (the default one, which cannot make payments)
// unless one was installed before.
std::shared_ptr<ApplePayService> sharedApplePayService();
// Installs a wallet (a host that has one, or a test's scripted fake); null installs the default.
void installApplePayService(std::shared_ptr<ApplePayService> service);

}  // namespace mobileSDK_UI
