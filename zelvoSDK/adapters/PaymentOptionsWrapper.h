#pragma once

#include <memory>

#include <QLocale>

#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "zelvoSDK/records/PaymentOptions.h"

namespace zelvoSDK {

// The host's payment options as the UI reads them. Every answer is computed from the live
// record on each read, so a change the host makes is seen by the next read. Amounts are shown
// with their currency's own number of decimals; dates and numbers follow `locale` (the
// device's unless given).
class PaymentOptionsWrapper final : public mobileSDK_UI::PaymentOptions {
public:
    explicit PaymentOptionsWrapper(std::shared_ptr<const zelvoSDK::PaymentOptions> options,
                                   QLocale locale = QLocale())
        : publicType(std::move(options)), locale_(std::move(locale)) {}

    std::optional<std::string> languageCode() const override;
    mobileSDK_UI::ActionType action() const override;
    mobileSDK_UI::PaymentSummaryData summary() const override;
    std::vector<mobileSDK_UI::PaymentDetailData> details() const override;
    std::vector<std::shared_ptr<const mobileSDK_UI::AdditionalField>> uiAdditionalFields() const override;
    bool isMockModeEnabled() const override;
    std::optional<QColor> brandColorOverride() const override;
    std::optional<std::string> applePayMerchantID() const override;
    std::optional<std::string> appleCountryCode() const override;
    std::string paymentID() const override;
    std::optional<std::string> paymentDescription() const override;
    std::optional<std::string> applePayDescription() const override;
    // The host's options carry no ready wallet request.
    std::shared_ptr<const mobileSDK_UI::WalletPaymentRequest> pkPaymentRequest() const override { return nullptr; }
    std::optional<std::string> token() const override;
    std::shared_ptr<const mobileSDK_UI::RecipientInfo> recipientInfo() const override;
    std::set<mobileSDK_UI::ScreenDisplayMode> screenDisplayModes() const override;
    bool recurringRegister() const override;
    // A regular registration type, whether or not registration is asked.
    bool recurringRegular() const override;
    // Only for a regular registration: charged now (verification), start date, amount, period,
    // expiry date, each when it applies.
    std::vector<mobileSDK_UI::RecurringDetailsData> recurringDetails() const override;
    std::optional<mobileSDK_UI::L> recurringDisclaimer() const override;
    bool isDarkThemeOn() const override;
    bool hideScanningCards() const override;

    const std::shared_ptr<const zelvoSDK::PaymentOptions> publicType;

private:
    QLocale locale_;
};

}  // namespace zelvoSDK
