#pragma once

#include <QVariant>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/root/RootState.h"

// Texts of the customer-fields and clarification screens.
namespace mobileSDK_UI {

// The button of a field screen by action: Pay with the amount for Sale and Auth, Verify for
// Verify, and `tokenizeKind` for Tokenize (the two screens word it differently).
PayButtonStyle formButtonStyle(const RootState& state, PayButtonStyle::Kind tokenizeKind);

// The recurring-payment note under the button; null when the options name none.
QVariant recurringDisclaimerText(const RootState& state);

}  // namespace mobileSDK_UI
