#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/wallet/WalletProvider.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/services/ApplePayService.h"

namespace mobileSDK_UI {

// The networks every wallet request offers and the flow asks about, in this order.
const std::vector<std::string>& supportedPaymentNetworks();

// A wallet request built by the SDK (or handed in by the host), as the flow passes it on.
class PlatformWalletPaymentRequest final : public WalletPaymentRequest {
public:
    explicit PlatformWalletPaymentRequest(platform::WalletPaymentRequest request) : request(std::move(request)) {}
    const platform::WalletPaymentRequest request;
};

// The request for the options: none without a merchant id; otherwise the summary's currency,
// the country when given, 3-D Secure only, the supported networks and one summary line labelled
// with the wallet description (when not empty) or the payment id, for the summary's amount.
std::shared_ptr<const PlatformWalletPaymentRequest> makeWalletPaymentRequest(const PaymentOptions& options);

// The wallet sheet over a wallet provider: presents a request, reports the outcome once per
// presentation, and keeps the sheet's pending answer for the flow, which gives it exactly once.
class WalletApplePayService final : public ApplePayService, private platform::WalletSheetDelegate {
public:
    explicit WalletApplePayService(platform::WalletProvider& provider);

    bool canMakePayments() const override;
    std::shared_ptr<const WalletPaymentRequest> makePaymentRequest(const PaymentOptions& options) const override;
    void setOnApplePayResult(ResultHandler handler) override;
    void present(std::shared_ptr<const WalletPaymentRequest> request) override;
    bool hasPaymentCompletion() const override;
    void completePayment(bool success) override;

private:
    void didAuthorizePayment(std::vector<std::uint8_t> paymentData, std::function<void(bool)> answer) override;
    void didFinish() override;
    void report(const ApplePayResult& result) const;

    platform::WalletProvider& provider_;
    bool wasAuthorizedPayment_ = false;
    ResultHandler onApplePayResult_;
    std::function<void(bool)> paymentCompletion_;
    // Lets callbacks of the provider that arrive after the service is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mobileSDK_UI
