/*
 * Builds wallet requests from payment options and runs the wallet sheet over a provider, turning
 * its callbacks into results for one handler. A presentation starts in present and comes back
 * through didAuthorizePayment and didFinish. The authorized flag, cleared by present, keeps
 * didFinish from reporting a cancellation after an authorization. An accepted token leaves the
 * sheet's answer pending until completePayment gives it.
 */
#include "mobileSDK_UI/services/WalletApplePayService.h"

#include <utility>

#include <QString>

#include "mobileSDK_UI/components/PayButtonLabel.h"

namespace mobileSDK_UI {

// The list is built on the first call and lives until the program ends, so the reference stays
// valid for callers.
const std::vector<std::string>& supportedPaymentNetworks() {
    static const std::vector<std::string> networks{"Visa", "MasterCard", "Maestro", "Amex"};
    return networks;
}

std::shared_ptr<const PlatformWalletPaymentRequest> makeWalletPaymentRequest(const PaymentOptions& options) {
    const auto merchantId = options.applePayMerchantID();
    if (!merchantId) return nullptr;
    const PaymentSummaryData summary = options.summary();
    platform::WalletPaymentRequest request;
    request.merchantIdentifier = *merchantId;
    request.currencyCode = summary.currency;
    request.countryCode = options.appleCountryCode();
    request.threeDSecureOnly = true;
    request.supportedNetworks = supportedPaymentNetworks();
    const auto description = options.applePayDescription();
    // An empty description counts as absent: with description "" and payment id "p1" the line is
    // labelled "p1".
    const std::string label = description && !description->empty() ? *description : options.paymentID();
    // The amount as the wallet reads numbers: a point as separator, whatever the device's locale.
    request.summaryItems.push_back({label, formatDecimal(summary.value, QLocale::c()).toStdString()});
    return std::make_shared<const PlatformWalletPaymentRequest>(std::move(request));
}

namespace {

// Walks the bytes one sequence at a time: the lead byte gives the length, then each continuation
// byte adds six bits. Empty input is valid.
bool isValidUtf8(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the data fails here, before the loop below could read
        // past it.
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        // Indexed by sequence length, this rejects overlong forms: C1 81 decodes to 0x41, below
        // 0x80. Surrogates such as ED A0 80, which gives 0xD800, fail too.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

WalletApplePayService::WalletApplePayService(platform::WalletProvider& provider) : provider_(provider) {}

bool WalletApplePayService::canMakePayments() const { return provider_.canMakePayments(supportedPaymentNetworks()); }

std::shared_ptr<const WalletPaymentRequest> WalletApplePayService::makePaymentRequest(const PaymentOptions& options) const {
    return makeWalletPaymentRequest(options);
}

void WalletApplePayService::setOnApplePayResult(ResultHandler handler) { onApplePayResult_ = std::move(handler); }

void WalletApplePayService::report(const ApplePayResult& result) const {
    // Calling a copy lets the handler replace itself through setOnApplePayResult without
    // destroying the function that is running.
    if (const auto handler = onApplePayResult_) handler(result);
}

void WalletApplePayService::present(std::shared_ptr<const WalletPaymentRequest> request) {
    wasAuthorizedPayment_ = false;
    const auto* walletRequest = dynamic_cast<const PlatformWalletPaymentRequest*>(request.get());
    if (walletRequest == nullptr) {
        report(ApplePayResult{ApplePayResult::FailToPresent{}});
        return;
    }
    // Success is not reported here, since the outcome then comes through the delegate calls. The
    // weak pointer is tested before any member is touched.
    provider_.present(walletRequest->request, *this, [this, alive = std::weak_ptr<bool>(alive_)](bool presented) {
        if (alive.expired() || presented) return;
        report(ApplePayResult{ApplePayResult::FailToPresent{}});
    });
}

void WalletApplePayService::didAuthorizePayment(std::vector<std::uint8_t> paymentData, std::function<void(bool)> answer) {
    wasAuthorizedPayment_ = true;
    // A token that is not text cannot be sent as one: the sheet is told the payment failed.
    if (!isValidUtf8(paymentData)) {
        // This answer is used at once and not stored, so completePayment cannot give it a second
        // time.
        if (answer) answer(false);
        report(ApplePayResult{ApplePayResult::FailToPresent{}});
        return;
    }
    // Stored before the report, so a handler may call completePayment straight away.
    paymentCompletion_ = std::move(answer);
    report(ApplePayResult{ApplePayResult::DidAuthorizePayment{std::string(paymentData.begin(), paymentData.end())}});
}

void WalletApplePayService::didFinish() {
    // The flag is read when the dismissal completes, not when didFinish is called.
    provider_.dismiss([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || wasAuthorizedPayment_) return;
        report(ApplePayResult{ApplePayResult::Canceled{}});
    });
}

bool WalletApplePayService::hasPaymentCompletion() const { return static_cast<bool>(paymentCompletion_); }

void WalletApplePayService::completePayment(bool success) {
    // The member is emptied before the call, so a repeated or nested completePayment does nothing.
    if (auto completion = std::exchange(paymentCompletion_, nullptr)) completion(success);
}

}  // namespace mobileSDK_UI
