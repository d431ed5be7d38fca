/*
 * Test doubles for the payment contract and the root view model, with which screens can be shown
 * without a real payment flow. The structs pair public fields with overrides that return them, and
 * answer the remaining questions with constants. A test makes one, assigns its fields and puts it
 * into a RootState, usually behind a shared pointer to const. FakeRoot hands that state to the
 * screen and signals when it is replaced; what the screen dispatches comes back as text through
 * describe, ready to compare.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CompleteField.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/contract/ThreeDSecurePage.h"
#include "mobileSDK_UI/root/RootViewModelProtocol.h"

// Contract values whose every answer a screen test sets, and a root that only holds a state and
// writes down the intents it is sent.
namespace mobileSDK_UI::test {

// The overrides read the fields at the time of the call, so a field changed later shows in the
// next answer, though nothing signals the change. Having virtual functions, the struct is no
// aggregate: make it first, then assign its fields.
struct ScreenOptions final : PaymentOptions {
    ActionType actionType = ActionType::Sale;
    // While unset, languageCode() answers nullopt rather than an empty string.
    std::optional<std::string> language;
    PaymentSummaryData summaryData{std::nullopt, "EUR", Decimal{1050, 2}};
    std::vector<std::shared_ptr<const AdditionalField>> additional;
    std::optional<std::string> description;
    bool registerRecurring = false;
    bool regularRecurring = false;
    std::vector<RecurringDetailsData> recurring;
    std::optional<L> disclaimer;

    std::optional<std::string> languageCode() const override { return language; }
    ActionType action() const override { return actionType; }
    PaymentSummaryData summary() const override { return summaryData; }
    // From here on, an answer that no field backs is the same for every test. A screen that needs
    // another one needs a new field here.
    std::vector<PaymentDetailData> details() const override { return {}; }
    std::vector<std::shared_ptr<const AdditionalField>> uiAdditionalFields() const override { return additional; }
    bool isMockModeEnabled() const override { return false; }
    std::optional<QColor> brandColorOverride() const override { return std::nullopt; }
    std::optional<std::string> applePayMerchantID() const override { return std::nullopt; }
    std::optional<std::string> appleCountryCode() const override { return std::nullopt; }
    // Differs from ScreenPayment's default id "p-1001", so a test can tell which of the two a
    // screen shows.
    std::string paymentID() const override { return "order-77"; }
    std::optional<std::string> paymentDescription() const override { return description; }
    std::optional<std::string> applePayDescription() const override { return std::nullopt; }
    std::shared_ptr<const WalletPaymentRequest> pkPaymentRequest() const override { return nullptr; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::shared_ptr<const RecipientInfo> recipientInfo() const override { return nullptr; }
    std::set<ScreenDisplayMode> screenDisplayModes() const override { return {}; }
    bool recurringRegister() const override { return registerRecurring; }
    bool recurringRegular() const override { return regularRecurring; }
    std::vector<RecurringDetailsData> recurringDetails() const override { return recurring; }
    std::optional<L> recurringDisclaimer() const override { return disclaimer; }
    bool isDarkThemeOn() const override { return false; }
    bool hideScanningCards() const override { return false; }
};

// Number and type are independent, and both are absent until set, so an account with only one of
// them can be tried.
struct ScreenAccount final : Account {
    std::optional<std::string> cardNumber;
    std::optional<std::string> cardType;
    std::optional<std::string> number() const override { return cardNumber; }
    std::optional<std::string> type() const override { return cardType; }
};

struct ScreenCompleteField final : CompleteField {
    std::optional<std::string> label;
    std::optional<std::string> fieldName;
    std::optional<std::string> fieldValue;
    // All three arguments have the same type, so swapping them still compiles. The order is label,
    // name, value, as in "Authorisation code", "auth_code", "A7X2".
    ScreenCompleteField(std::optional<std::string> defaultLabelText, std::optional<std::string> nameText,
                        std::optional<std::string> valueText)
        : label(std::move(defaultLabelText)), fieldName(std::move(nameText)), fieldValue(std::move(valueText)) {}
    std::optional<std::string> defaultLabel() const override { return label; }
    std::optional<std::string> name() const override { return fieldName; }
    std::optional<std::string> value() const override { return fieldValue; }
};

// Can be copied to vary one answer: a test copies the payment of a ready state, changes its id or
// message and puts the copy back. The copy shares the account and the complete fields with the
// first one, as only their pointers are copied.
struct ScreenPayment final : Payment {
    std::optional<std::string> paymentId = "p-1001";
    std::optional<std::string> paymentDate;
    // Null until a test sets it, and paymentAccount() then returns null.
    std::shared_ptr<const Account> account;
    // Nullopt and an empty vector are different answers: no list at all, or a list with nothing in
    // it.
    std::optional<std::vector<std::shared_ptr<const CompleteField>>> completeFields;
    std::optional<std::string> message;
    std::optional<std::int64_t> recurring;

    std::optional<std::string> id() const override { return paymentId; }
    std::optional<std::string> date() const override { return paymentDate; }
    std::shared_ptr<const Account> paymentAccount() const override { return account; }
    std::optional<std::vector<std::shared_ptr<const CompleteField>>> paymentCompleteFields() const override {
        return completeFields;
    }
    // The spelling has to match the base's function, or override does not compile.
    std::optional<std::string> paymentMassage() const override { return message; }
    PaymentMethodType uiPaymentMethodType() const override { return PaymentMethodType::Card; }
    std::shared_ptr<const PaymentStatus> paymentStatus() const override { return nullptr; }
    std::optional<std::string> method() const override { return "card"; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::int64_t> recurringId() const override { return recurring; }
};

// Code and type are set apart and nothing keeps them in step. withAPaymentPage, for one, changes
// the type to Aps and leaves the code at "card".
struct ScreenMethod final : PaymentMethod {
    std::string methodCode = "card";
    PaymentMethodType type = PaymentMethodType::Card;
    std::optional<std::string> methodName;
    Translations methodTranslations;
    std::optional<std::string> url;
    bool vat = false;

    std::string code() const override { return methodCode; }
    std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const override { return {}; }
    bool isVatInfo() const override { return vat; }
    PaymentMethodType methodType() const override { return type; }
    std::optional<std::string> name() const override { return methodName; }
    std::vector<CardType> connectedCardTypes() const override { return {}; }
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const override { return nullptr; }
    std::optional<std::string> iconUrl() const override { return std::nullopt; }
    Translations translations() const override { return methodTranslations; }
    std::optional<std::string> paymentUrl() const override { return url; }
    WalletSaveMode walletSaveMode() const override { return WalletSaveMode::Never; }
};

// Complete as made, so pageScreens uses it with no field changed. Reset a field to nullopt to try
// a page that lacks that part.
struct ScreenPage final : ThreeDSecurePage {
    std::optional<std::string> html = "<html><body>Enter the code</body></html>";
    std::optional<std::string> load = "https://acs.example/challenge";
    std::optional<std::string> returnAddress = "https://pay.example/return";
    std::optional<ThreeDSecurePageType> pageType = ThreeDSecurePageType::ThreeDs2Challenge;

    std::optional<std::string> content() const override { return html; }
    std::optional<std::string> loadUrl() const override { return load; }
    std::optional<std::string> returnUrl() const override { return returnAddress; }
    std::optional<ThreeDSecurePageType> type() const override { return pageType; }
};

struct ScreenClarificationField final : ClarificationField {
    std::string fieldName;
    // While unset, validationMethod() answers nullopt, so the field names no rule.
    std::optional<ValidationMethod> rule;
    std::optional<std::string> label;
    std::optional<std::string> message;

    // Explicit, so a bare string does not turn into a field by itself. Without a label, both the
    // placeholder and the label are absent.
    explicit ScreenClarificationField(std::string name, std::optional<std::string> labelText = std::nullopt)
        : fieldName(std::move(name)), label(std::move(labelText)) {}
    std::string name() const override { return fieldName; }
    std::optional<ValidationMethod> validationMethod() const override { return rule; }
    // The one label serves as placeholder and as label, so a test cannot give the two different
    // texts.
    std::optional<std::string> defaultPlaceholder() const override { return label; }
    std::optional<std::string> defaultHint() const override { return std::nullopt; }
    std::optional<std::string> defaultLabel() const override { return label; }
    std::optional<std::string> defaultErrorMessage() const override { return message; }
};

// An intent as one text: "success.close", "decline.tryAgain", "threeDSecure(url)",
// "customerFields.send(name=value,...)", ...
std::string describe(const RootIntent& intent);

// A root view model that holds whatever state the test gives it and acts on nothing.
class FakeRoot final : public RootViewModelProtocol {
public:
    explicit FakeRoot(RootState initial = {}) : state_(std::move(initial)) {}

    // The reference stays valid across setState, which assigns into the same object, but what it
    // shows changes. Copy the state to compare before and after.
    const RootState& state() const override { return state_; }
    // Only the text is kept. Neither the state nor the signal is touched, so a test that expects a
    // reaction must call setState or change itself.
    void dispatch(const RootIntent& intent) override { intents.push_back(describe(intent)); }
    // The new state is in place before the signal goes out, so a directly connected slot reads it
    // through state(). The signal is sent even when the new state equals the old one.
    void setState(RootState next) {
        state_ = std::move(next);
        Q_EMIT stateChanged();
    }
    // Edits a copy and hands it to setState, so several edits in one call give one signal and no
    // listener sees them half done. For example, a lambda taking RootState& can reset the payment
    // and set the final state together. If apply throws, the held state is unchanged.
    template <typename Change>
    void change(Change apply) {
        RootState next = state_;
        apply(next);
        setState(std::move(next));
    }

    // In order of dispatch. Nothing here empties it, so a test that checks a later step clears it
    // first or counts from the earlier entries.
    std::vector<std::string> intents;

private:
    RootState state_;
};

}  // namespace mobileSDK_UI::test
