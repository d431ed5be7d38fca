#pragma once

#include <QColor>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/AdditionalField.h"
#include "mobileSDK_UI/contract/PaymentDetailData.h"
#include "mobileSDK_UI/contract/PaymentSummaryData.h"
#include "mobileSDK_UI/contract/RecipientInfo.h"
#include "mobileSDK_UI/contract/RecurringDetailsData.h"
#include "mobileSDK_UI/root/ScreenDisplayMode.h"
#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// A ready wallet payment request supplied by the host. The wallet service defines it; the
// options only carry it.
class WalletPaymentRequest;

// The host's payment options as the UI reads them.
class PaymentOptions {
public:
    virtual ~PaymentOptions() = default;

    virtual std::optional<std::string> languageCode() const = 0;
    virtual ActionType action() const = 0;
    virtual PaymentSummaryData summary() const = 0;
    // Payment id row first (copyable), then the description row when there is a description.
    virtual std::vector<PaymentDetailData> details() const = 0;
    virtual std::vector<std::shared_ptr<const AdditionalField>> uiAdditionalFields() const = 0;
    virtual bool isMockModeEnabled() const = 0;
    // The host's brand colour; nothing for the scheme's own.
    virtual std::optional<QColor> brandColorOverride() const = 0;
    virtual std::optional<std::string> applePayMerchantID() const = 0;
    virtual std::optional<std::string> appleCountryCode() const = 0;
    virtual std::string paymentID() const = 0;
    virtual std::optional<std::string> paymentDescription() const = 0;
    virtual std::optional<std::string> applePayDescription() const = 0;
    virtual std::shared_ptr<const WalletPaymentRequest> pkPaymentRequest() const = 0;
    // Present for a token payment.
    virtual std::optional<std::string> token() const = 0;
    virtual std::shared_ptr<const RecipientInfo> recipientInfo() const = 0;
    virtual std::set<ScreenDisplayMode> screenDisplayModes() const = 0;
    virtual bool recurringRegister() const = 0;
    virtual bool recurringRegular() const = 0;
    virtual std::vector<RecurringDetailsData> recurringDetails() const = 0;
    // Nothing when no registration is asked.
    virtual std::optional<L> recurringDisclaimer() const = 0;
    virtual bool isDarkThemeOn() const = 0;
    virtual bool hideScanningCards() const = 0;
};

}  // namespace mobileSDK_UI
