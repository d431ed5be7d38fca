/*
 * Turns the screen state into the rows to draw and answers the wallet questions around them.
 * paymentMethodRows walks the list, lets a builder fill in what depends on a saved account or a
 * method, then adds what depends on the whole list. The wallet is offered as a row when it has
 * visible customer fields and otherwise through the button above the rows, so both sides must keep
 * testing the same field list.
 */
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRows.h"

#include <algorithm>

#include "mobileSDK_UI/contract/EnumTable.h"
#include "mobileSDK_UI/root/RootLogic.h"
#include "mobileSDK_UI/services/Localization.h"
#include "mobileSDK_UI/theme/SdkImage.h"

namespace mobileSDK_UI {
namespace {

// The count is written by hand: a new enumerator needs an entry here and a higher number.
constexpr EnumTable<RowContent, std::string_view, 6> kRowContents{{{
    {RowContent::None, "none"},
    {RowContent::NewCard, "newCard"},
    {RowContent::Tokenize, "tokenize"},
    {RowContent::SavedCard, "savedCard"},
    {RowContent::ApplePay, "applePay"},
    {RowContent::Aps, "aps"},
}}};

// An absent picture is passed on as nothing, which lets methodRow fall back to the method's icon
// URL.
std::optional<MethodImage> bundleImage(std::string_view name, bool isDark, bool isTemplate) {
    const auto source = sdkImage(name, isDark);
    if (!source) return std::nullopt;
    return MethodImage{*source, isTemplate};
}

// Without payment options the screen behaves as for a Sale.
ActionType actionOf(const PaymentMethodsScreenState& state) {
    return state.paymentOptions ? state.paymentOptions->action() : ActionType::Sale;
}

RowContent methodContent(const PaymentMethod& method, ActionType action) {
    switch (method.methodType()) {
        case PaymentMethodType::Card:
            return action == ActionType::Tokenize ? RowContent::Tokenize : RowContent::NewCard;
        case PaymentMethodType::Aps:
            return RowContent::Aps;
        case PaymentMethodType::ApplePay:
            return RowContent::ApplePay;
        case PaymentMethodType::GooglePay:
            break;
    }
    return RowContent::None;
}

PaymentMethodRow savedAccountRow(const SavedAccount& account, bool isDark) {
    PaymentMethodRow row;
    // An account without a number still gets a title, "***".
    row.methodTitle = account.number().value_or("***");
    row.isSavedAccount = true;
    if (const auto icon = savedCardIcon(account.savedAccountCardType(), isDark)) row.image = MethodImage{*icon, false};
    return row;
}

PaymentMethodRow methodRow(const PaymentMethod& method, const PaymentMethodsScreenState& state, bool isDark) {
    PaymentMethodRow row;
    const auto action = actionOf(state);
    // A method without a button title shows the raw name of its type.
    row.methodTitle = payButtonTitle(method).value_or(std::string(rawValue(method.methodType())));
    row.hasHeader = action != ActionType::Tokenize;
    row.image = paymentMethodIcon(method, isDark);
    // The URL is set only when the bundle has no picture, so a row carries one or the other.
    if (!row.image) row.iconUrl = method.iconUrl();
    if (method.methodType() == PaymentMethodType::ApplePay) {
        // The same test as in applePayNeedsCustomerFields; if the two differed, the wallet could
        // appear twice or not at all.
        row.isShown = !visibleFields(method.methodCustomerFields()).empty();
    }
    return row;
}

}  // namespace

std::string_view rawValue(RowContent content) { return kRowContents.rawValue(content); }

std::optional<MethodImage> paymentMethodIcon(const PaymentMethod& method, bool isDark) {
    switch (method.methodType()) {
        case PaymentMethodType::ApplePay:
            return bundleImage("applePay", isDark, false);
        case PaymentMethodType::Card:
            return bundleImage("bankCard", isDark, true);
        case PaymentMethodType::Aps:
        // Google Pay shares the lookup by code with the alternative methods.
        case PaymentMethodType::GooglePay:
            break;
    }
    // An empty code would name no picture, and "Dark" alone must not match either.
    if (method.code().empty()) return std::nullopt;
    return bundleImage(method.code(), isDark, false);
}

RowContent rowContent(const PaymentMethodsListEntity& row, const PaymentMethodsScreenState& state) {
    if (row.account()) return state.firstCardMethod ? RowContent::SavedCard : RowContent::None;
    if (const auto method = row.method()) return methodContent(*method, actionOf(state));
    return RowContent::None;
}

std::vector<PaymentMethodRow> paymentMethodRows(const PaymentMethodsScreenState& state, bool isDark) {
    std::vector<PaymentMethodRow> rows;
    // Counts the list entries, not the visible rows: a card plus a wallet row that is not shown
    // gives 2, so the card row is still collapsible.
    const bool isCollapsible = state.paymentMethodsList.size() > 1;
    for (const auto& entity : state.paymentMethodsList) {
        PaymentMethodRow row;
        if (const auto account = entity.account()) {
            row = savedAccountRow(*account, isDark);
        } else if (const auto method = entity.method()) {
            row = methodRow(*method, state, isDark);
        } else {
            // An entity that holds neither an account nor a method gets no row.
            continue;
        }
        // These are set after the builders, since assigning a builder's result replaces the whole
        // row and would wipe earlier values.
        row.entity = entity;
        row.content = rowContent(entity, state);
        row.isCollapsible = isCollapsible;
        // Compared by identity, so the row stays open when the list is rebuilt with new objects.
        row.isExpanded = state.currentMethod && state.currentMethod->identity() == entity.identity();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::shared_ptr<const PaymentMethod> applePayMethod(const std::vector<PaymentMethodsListEntity>& rows) {
    for (const auto& row : rows) {
        const auto method = row.method();
        if (method && method->methodType() == PaymentMethodType::ApplePay) return method;
    }
    return nullptr;
}

std::optional<bool> applePayNeedsCustomerFields(const std::vector<PaymentMethodsListEntity>& rows) {
    const auto method = applePayMethod(rows);
    if (!method) return std::nullopt;
    return !visibleFields(method->methodCustomerFields()).empty();
}

bool showsApplePayButton(const PaymentMethodsScreenState& state) {
    if (actionOf(state) == ActionType::Tokenize) return false;
    // An empty optional is not equal to false, so a list without a wallet gives no button; only a
    // wallet known to need no fields does.
    return applePayNeedsCustomerFields(state.paymentMethodsList) == false;
}

bool opensWalletOnAppear(const PaymentMethodsScreenState& state) {
    // Leaves both for a wallet that needs fields and for no wallet, since an empty optional also
    // differs from false.
    if (applePayNeedsCustomerFields(state.paymentMethodsList) != false) return false;
    // Saved accounts are not counted: two saved cards and a wallet give 1 and still open it.
    // Whether it has opened before is for the caller to check.
    const auto methodRows = std::count_if(state.paymentMethodsList.begin(), state.paymentMethodsList.end(),
                                          [](const PaymentMethodsListEntity& row) { return row.method() != nullptr; });
    return methodRows == 1;
}

L screenTitleKey(ActionType action) {
    switch (action) {
        case ActionType::Verify:
            return L::ButtonAuthorize;
        case ActionType::Tokenize:
            return L::ButtonTokenize;
        case ActionType::Sale:
        case ActionType::Auth:
            break;
    }
    return L::TitlePaymentMethods;
}

}  // namespace mobileSDK_UI
