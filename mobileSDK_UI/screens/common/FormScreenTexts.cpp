/*
 * Chooses the pay button's style and the recurring note from the root state's action and payment
 * options.
 */
#include "mobileSDK_UI/screens/common/FormScreenTexts.h"

#include <QString>

#include "mobileSDK_UI/screens/common/ScreenState.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

PayButtonStyle formButtonStyle(const RootState& state, PayButtonStyle::Kind tokenizeKind) {
    const auto& options = state.paymentOptions;
    switch (actionOf(state)) {
        case ActionType::Tokenize:
            return PayButtonStyle::of(tokenizeKind);
        case ActionType::Verify:
            return PayButtonStyle::of(PayButtonStyle::Kind::Verify);
        case ActionType::Sale:
        case ActionType::Auth:
            // Both actions charge an amount, so they leave the switch to share the Pay button
            // below.
            break;
    }
    // Without options a default-constructed summary stands in, so a style is still returned.
    const auto summary = options ? options->summary() : PaymentSummaryData{};
    return PayButtonStyle::pay(summary.value, summary.currency);
}

QVariant recurringDisclaimerText(const RootState& state) {
    const auto key = state.paymentOptions ? state.paymentOptions->recurringDisclaimer() : std::nullopt;
    if (!key) return {};
    return QString::fromStdString(getString(sdkBundle(), rawValue(*key)));
}

}  // namespace mobileSDK_UI
