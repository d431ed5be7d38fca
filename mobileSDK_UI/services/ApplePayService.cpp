#include "mobileSDK_UI/services/ApplePayService.h"

#include <utility>

namespace mobileSDK_UI {
namespace {

// No wallet on this platform: nothing can be paid, and a sheet never shows.
class UnavailableApplePayService final : public ApplePayService {
public:
    bool canMakePayments() const override { return false; }
    std::shared_ptr<const WalletPaymentRequest> makePaymentRequest(const PaymentOptions&) const override {
        return nullptr;
    }
    void setOnApplePayResult(ResultHandler handler) override { onApplePayResult_ = std::move(handler); }
    void present(std::shared_ptr<const WalletPaymentRequest>) override {
        if (const auto handler = onApplePayResult_) handler(ApplePayResult{ApplePayResult::FailToPresent{}});
    }
    bool hasPaymentCompletion() const override { return false; }
    void completePayment(bool) override {}

private:
    ResultHandler onApplePayResult_;
};

std::shared_ptr<ApplePayService>& installed() {
    static std::shared_ptr<ApplePayService> service;
    return service;
}

}  // namespace

std::shared_ptr<ApplePayService> sharedApplePayService() {
    auto& service = installed();
    if (!service) service = std::make_shared<UnavailableApplePayService>();
    return service;
}

void installApplePayService(std::shared_ptr<ApplePayService> service) { installed() = std::move(service); }

}  // namespace mobileSDK_UI
