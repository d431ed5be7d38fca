#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QUrl>

#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenState.h"
#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// The checkout form an open row shows.
enum class RowContent { None, NewCard, Tokenize, SavedCard, ApplePay, Aps };
// "none", "newCard", "tokenize", "savedCard", "applePay", "aps": what the view chooses its form by.
std::string_view rawValue(RowContent content);

// A picture of the SDK bundle for a row; a template takes the row's tint instead of its colours.
struct MethodImage {
    QUrl source;
    bool isTemplate = false;

    friend bool operator==(const MethodImage&, const MethodImage&) = default;
};

// The bundle's own picture of a method: the wallet's mark, the generic card (a template), or
// the picture named by an alternative method's code. Nothing when the bundle has none.
std::optional<MethodImage> paymentMethodIcon(const PaymentMethod& method, bool isDark);

// One row of the list as the screen draws it.
struct PaymentMethodRow {
    PaymentMethodsListEntity entity;
    // A wallet row without customer fields stays empty: the stand-alone wallet button serves.
    bool isShown = true;
    std::string methodTitle;
    bool isSavedAccount = false;
    bool isExpanded = false;
    // A header tap toggles the row, and the chevron shows.
    bool isCollapsible = false;
    bool hasHeader = true;
    RowContent content = RowContent::None;
    std::optional<MethodImage> image;
    // Loaded when a method has no picture of its own; its failure shows the generic logo.
    std::optional<std::string> iconUrl;
};

// The form a row opens to: a saved card's only with a card method to pay it by.
RowContent rowContent(const PaymentMethodsListEntity& row, const PaymentMethodsScreenState& state);

std::vector<PaymentMethodRow> paymentMethodRows(const PaymentMethodsScreenState& state, bool isDark);

// The first wallet row's method; null when none is listed.
std::shared_ptr<const PaymentMethod> applePayMethod(const std::vector<PaymentMethodsListEntity>& rows);
// Nothing without a wallet method; else whether it asks for customer fields.
std::optional<bool> applePayNeedsCustomerFields(const std::vector<PaymentMethodsListEntity>& rows);
// The wallet button above the rows: a wallet method without customer fields, never for Tokenize.
bool showsApplePayButton(const PaymentMethodsScreenState& state);
// The wallet is the only method and needs no fields: its sheet opens without a tap, once per flow.
bool opensWalletOnAppear(const PaymentMethodsScreenState& state);

// The screen's title key for the action.
L screenTitleKey(ActionType action);

}  // namespace mobileSDK_UI
