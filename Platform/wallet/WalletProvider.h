#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One line of the wallet sheet: a label and an amount in major units, as decimal text.
struct WalletSummaryItem {
    std::string label;
    std::string amount;
    friend bool operator==(const WalletSummaryItem&, const WalletSummaryItem&) = default;
};

// What the wallet sheet is asked to authorise.
struct WalletPaymentRequest {
    std::string merchantIdentifier;
    std::string currencyCode;
    std::optional<std::string> countryCode;  // absent: the wallet's own default
    bool threeDSecureOnly = true;
    std::vector<std::string> supportedNetworks;
    std::vector<WalletSummaryItem> summaryItems;
    friend bool operator==(const WalletPaymentRequest&, const WalletPaymentRequest&) = default;
};

// Told what happens on a sheet that is shown.
class WalletSheetDelegate {
public:
    virtual ~WalletSheetDelegate() = default;
    // The customer authorised: the payment's opaque data, and the answer the sheet waits for.
    virtual void didAuthorizePayment(std::vector<std::uint8_t> paymentData, std::function<void(bool success)> answer) = 0;
    // The sheet is done (after an answer, or closed by the customer).
    virtual void didFinish() = 0;
};

// A phone's wallet: whether it can pay, and its payment sheet. Linux has none; `noWallet()` is
// the provider that says so.
class WalletProvider {
public:
    virtual ~WalletProvider() = default;

    virtual bool canMakePayments(const std::vector<std::string>& networks) const = 0;
    // Shows the sheet; `presented` says whether it appeared.
    virtual void present(const WalletPaymentRequest& request, WalletSheetDelegate& delegate,
                         std::function<void(bool presented)> presented) = 0;
    virtual void dismiss(std::function<void()> dismissed) = 0;
};

// Cannot make payments, and never shows a sheet.
WalletProvider& noWallet();

}  // namespace platform
