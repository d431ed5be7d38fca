/*
 * Plays the payment UI's surroundings in memory, with data objects on one side and scripted
 * services on the other. Data objects answer from public fields or with fixed values, so a test
 * sets a field and the next getter call sees it. The services form one path: Factory builds a
 * Request and logs the call as text, Interactor stores the request it is given and opens a Stream
 * for it, and the test pushes events through that Stream. Remover follows the same pattern for
 * card removal, while Wallet calls its result handler directly. No event or result arrives until
 * the test sends it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/streams/Publisher.h"
#include "mobileSDK_UI/contract/CardRemoveInteractor.h"
#include "mobileSDK_UI/contract/CardTypeRecognizer.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/PayInteractor.h"
#include "mobileSDK_UI/contract/PayRequestFactory.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/contract/PaymentStatus.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/contract/ThreeDSecurePage.h"
#include "mobileSDK_UI/contract/WalletSaveMode.h"
#include "mobileSDK_UI/services/ApplePayService.h"
#include "mobileSDK_UI/services/PageEngine.h"

// Test doubles of the contract for the root view model: each records what it was asked, and
// every stream it returns is a subject the test drives.
namespace mobileSDK_UI::test {

// Payment options with public fields behind the getters. Getters return copies of the current
// field, so a test that keeps the shared pointer can change a value after handing the options
// over, and later calls see the change while copies already taken do not. The defaults describe a
// plain sale with no token, no recipient and no display modes.
struct Options final : PaymentOptions {
    ActionType actionType = ActionType::Sale;
    std::optional<std::string> language;
    std::optional<std::string> cardToken;
    std::set<ScreenDisplayMode> modes;
    std::shared_ptr<const WalletPaymentRequest> walletRequest;
    std::shared_ptr<const RecipientInfo> recipient;
    bool dark = false;
    std::optional<QColor> brand;
    PaymentSummaryData summaryData;
    std::optional<std::string> merchantId;
    std::optional<std::string> countryCode;
    std::optional<std::string> walletDescription;
    std::vector<PaymentDetailData> detailRows;
    std::vector<std::shared_ptr<const AdditionalField>> additionalFields;
    std::vector<RecurringDetailsData> recurring;
    std::optional<L> disclaimer;
    std::optional<std::string> description;

    std::optional<std::string> languageCode() const override { return language; }
    ActionType action() const override { return actionType; }
    PaymentSummaryData summary() const override { return summaryData; }
    std::vector<PaymentDetailData> details() const override { return detailRows; }
    std::vector<std::shared_ptr<const AdditionalField>> uiAdditionalFields() const override { return additionalFields; }
    // Fixed at false, as are the two recurring flags and the card scanning switch below: a test
    // that needs one of them on must first give it a field like the others.
    bool isMockModeEnabled() const override { return false; }
    std::optional<QColor> brandColorOverride() const override { return brand; }
    std::optional<std::string> applePayMerchantID() const override { return merchantId; }
    std::optional<std::string> appleCountryCode() const override { return countryCode; }
    // The id is a constant, so two Options objects cannot be told apart by it.
    std::string paymentID() const override { return "payment-1"; }
    std::optional<std::string> paymentDescription() const override { return description; }
    std::optional<std::string> applePayDescription() const override { return walletDescription; }
    std::shared_ptr<const WalletPaymentRequest> pkPaymentRequest() const override { return walletRequest; }
    std::optional<std::string> token() const override { return cardToken; }
    std::shared_ptr<const RecipientInfo> recipientInfo() const override { return recipient; }
    std::set<ScreenDisplayMode> screenDisplayModes() const override { return modes; }
    bool recurringRegister() const override { return false; }
    bool recurringRegular() const override { return false; }
    std::vector<RecurringDetailsData> recurringDetails() const override { return recurring; }
    std::optional<L> recurringDisclaimer() const override { return disclaimer; }
    bool isDarkThemeOn() const override { return dark; }
    bool hideScanningCards() const override { return false; }
};

// A customer field that is required and has no hint, placeholder or validation method. The label
// repeats the name, so a test can find a field by one string wherever either of them is used.
struct Field final : CustomerField {
    std::string fieldName;
    bool hidden = false;
    bool tokenize = false;

    // The two flags are independent and sit next to each other as plain bools, so their order
    // matters: Field("a", true) is hidden, while Field("a", false, true) is visible and tokenized.
    explicit Field(std::string name, bool isHidden = false, bool isTokenize = false)
        : fieldName(std::move(name)), hidden(isHidden), tokenize(isTokenize) {}

    std::string name() const override { return fieldName; }
    bool isRequired() const override { return true; }
    bool isHidden() const override { return hidden; }
    bool isTokenize() const override { return tokenize; }
    std::optional<std::string> hint() const override { return std::nullopt; }
    std::string label() const override { return fieldName; }
    std::optional<std::string> placeholder() const override { return std::nullopt; }
    std::optional<ValidationMethod> validationMethod() const override { return std::nullopt; }
    FieldServerType fieldServerType() const override { return FieldServerType{}; }
    std::optional<std::string> errorMessage() const override { return std::nullopt; }
    std::string errorMessageKey() const override { return {}; }
};

// A payment method whose fields stay open for changes after construction. Build it as a non-const
// pointer, set for example vat or fields, then store it in a list of const PaymentMethod pointers,
// which still refer to the same object.
struct Method final : PaymentMethod {
    std::string methodCode;
    PaymentMethodType type = PaymentMethodType::Card;
    // Left empty, the method reports no name at all, which is a different case from an empty name;
    // list rows take their identity from this difference.
    std::optional<std::string> methodName;
    std::vector<std::shared_ptr<const CustomerField>> fields;
    bool vat = false;
    std::vector<CardType> cardTypes;
    std::shared_ptr<const CardTypeRecognizer> recognizer;
    std::optional<std::string> icon;
    // Starts at Never, so a test about saving a card has to choose another mode itself.
    WalletSaveMode saveMode = WalletSaveMode::Never;

    Method(std::string code, PaymentMethodType methodType, std::optional<std::string> name = std::nullopt)
        : methodCode(std::move(code)), type(methodType), methodName(std::move(name)) {}

    std::string code() const override { return methodCode; }
    std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const override { return fields; }
    bool isVatInfo() const override { return vat; }
    PaymentMethodType methodType() const override { return type; }
    std::optional<std::string> name() const override { return methodName; }
    std::vector<CardType> connectedCardTypes() const override { return cardTypes; }
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const override { return recognizer; }
    std::optional<std::string> iconUrl() const override { return icon; }
    Translations translations() const override { return {}; }
    std::optional<std::string> paymentUrl() const override { return std::nullopt; }
    WalletSaveMode walletSaveMode() const override { return saveMode; }
};

// A saved card known by its id alone. The number and expiry stay empty until a test sets them, and
// the token and type are empty in every case, so code under test has to cope with those gaps.
struct StoredCard final : SavedAccount {
    std::int64_t accountId = 0;
    std::optional<std::string> cardNumber;
    std::shared_ptr<const CardExpiry> expiry;
    CardType cardType{};

    explicit StoredCard(std::int64_t id) : accountId(id) {}

    std::int64_t id() const override { return accountId; }
    std::optional<std::string> number() const override { return cardNumber; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::string> type() const override { return std::nullopt; }
    std::shared_ptr<const CardExpiry> savedCardExpiry() const override { return expiry; }
    CardType savedAccountCardType() const override { return cardType; }
};

// A payment status that is never final; only the try-again answer varies.
struct Status final : PaymentStatus {
    bool tryAgain = false;
    explicit Status(bool isTryAgainValue) : tryAgain(isTryAgainValue) {}
    bool isFinal() const override { return false; }
    bool isTryAgain() const override { return tryAgain; }
};

// A payment that carries little more than its method code and type. Account, status, complete
// fields and token are absent, so code reading them takes its null or empty path. Without a code,
// method() is empty, which the test support's describe() prints as "-".
struct FakePayment final : Payment {
    std::optional<std::string> methodCode;
    PaymentMethodType type = PaymentMethodType::Card;

    explicit FakePayment(std::optional<std::string> code = std::nullopt, PaymentMethodType methodType = PaymentMethodType::Card)
        : methodCode(std::move(code)), type(methodType) {}

    std::optional<std::string> id() const override { return "p-1"; }
    std::optional<std::string> date() const override { return std::nullopt; }
    std::shared_ptr<const mobileSDK_UI::Account> paymentAccount() const override { return nullptr; }
    std::optional<std::vector<std::shared_ptr<const CompleteField>>> paymentCompleteFields() const override {
        return std::nullopt;
    }
    std::optional<std::string> paymentMassage() const override { return std::nullopt; }
    PaymentMethodType uiPaymentMethodType() const override { return type; }
    std::shared_ptr<const PaymentStatus> paymentStatus() const override { return nullptr; }
    std::optional<std::string> method() const override { return methodCode; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::int64_t> recurringId() const override { return std::nullopt; }
};

// A 3-D Secure page of which only the load URL can vary. The default constructor leaves the URL
// empty, which gives tests a page object that exists but has nowhere to load from.
struct Page final : ThreeDSecurePage {
    std::optional<std::string> url;
    Page() = default;
    explicit Page(std::string loadUrlValue) : url(std::move(loadUrlValue)) {}
    std::optional<std::string> content() const override { return std::nullopt; }
    std::optional<std::string> loadUrl() const override { return url; }
    std::optional<std::string> returnUrl() const override { return std::nullopt; }
    std::optional<ThreeDSecurePageType> type() const override { return std::nullopt; }
};

// A request that remembers how it was made and the customer-field values it was given.
struct Request final : PayRequest {
    // Holds the same text as the Factory's log entry for this request, so a test that has only the
    // executed request can still tell which factory method made it and with which arguments.
    std::string madeBy;
    std::vector<FieldValue> filled;
    // Counts fills separately from their content: an empty `filled` with a count of 0 means the
    // method was not called, with a count of 1 that it was called with an empty list.
    int fillCount = 0;

    explicit Request(std::string call) : madeBy(std::move(call)) {}
    void fillCustomerFields(const std::vector<FieldValue>& customerFields) override {
        // Replaces the earlier values instead of adding to them, so after two fills only the
        // second list is left and the count is 2.
        filled = customerFields;
        ++fillCount;
    }
};

// Every call as one text: "name(arg,arg,...)".
struct Factory final : PayRequestFactory {
    std::vector<std::string> calls;

    // The one place where requests are made: it logs the text, then moves it into the new request.
    // The log takes its copy first, because `call` has no dependable content after the move. Calls
    // are therefore listed in the order they were made.
    std::shared_ptr<PayRequest> made(std::string call) {
        calls.push_back(call);
        return std::make_shared<Request>(std::move(call));
    }
    static std::string text(bool value) { return value ? "true" : "false"; }
    // Reduces the recipient to present or absent, so the log shows that one was passed on but not
    // what it contained.
    static std::string recipientText(const Recipient& recipient) { return recipient ? "recipient" : "-"; }

    std::shared_ptr<PayRequest> createSavedCardSaleRequest(const std::string& cvv, std::int64_t accountId,
                                                           Recipient recipient) override {
        // Arguments appear in the order of the parameters: cvv "123", account 7 and no recipient
        // give "savedCardSale(123,7,-)". Commas inside an argument are not escaped, so values in
        // tests should not contain any.
        return made("savedCardSale(" + cvv + "," + std::to_string(accountId) + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createSavedCardAuthRequest(const std::string& cvv, std::int64_t accountId,
                                                           Recipient recipient) override {
        return made("savedCardAuth(" + cvv + "," + std::to_string(accountId) + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createNewCardSaleRequest(const std::string& cvv, const std::string& pan,
                                                         std::int32_t year, std::int32_t month,
                                                         const std::string& holder, bool save, Recipient recipient) override {
        // Year comes before month here, and the save flag is spelled out: cvv "123", pan "4111",
        // year 2030, month 12, holder "A", save on and no recipient give
        // "newCardSale(123,4111,2030,12,A,true,-)".
        return made("newCardSale(" + cvv + "," + pan + "," + std::to_string(year) + "," + std::to_string(month) + "," +
                    holder + "," + text(save) + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createNewCardAuthRequest(const std::string& cvv, const std::string& pan,
                                                         std::int32_t year, std::int32_t month,
                                                         const std::string& holder, bool save, Recipient recipient) override {
        return made("newCardAuth(" + cvv + "," + pan + "," + std::to_string(year) + "," + std::to_string(month) + "," +
                    holder + "," + text(save) + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createTokenizeSaleRequest(const std::string& cvv, Recipient recipient) override {
        return made("tokenSale(" + cvv + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createTokenizeAuthRequest(const std::string& cvv, Recipient recipient) override {
        return made("tokenAuth(" + cvv + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createApplePaySaleRequest(const std::string& token, Recipient recipient) override {
        // The log speaks of "wallet" where the method name says Apple Pay, so expected texts in
        // tests must start with walletSale, walletAuth or verifyWallet.
        return made("walletSale(" + token + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createApplePayAuthRequest(const std::string& token, Recipient recipient) override {
        return made("walletAuth(" + token + "," + recipientText(recipient) + ")");
    }
    std::shared_ptr<PayRequest> createAPSSaleRequest(const std::string& code) override {
        return made("apsSale(" + code + ")");
    }
    std::shared_ptr<PayRequest> createPaymentRestoreRequest(const std::string& code) override {
        return made("restore(" + code + ")");
    }
    std::shared_ptr<PayRequest> createTokenizeRequest(const std::string& pan, std::int32_t month, std::int32_t year,
                                                      const std::string& holder) override {
        // Month comes before year in this call, the reverse of the new card and verify calls: pan
        // "4111", month 12, year 2030 and holder "A" give "tokenize(4111,12,2030,A)". Both are
        // integers, so a swap would compile and show up only in this text.
        return made("tokenize(" + pan + "," + std::to_string(month) + "," + std::to_string(year) + "," + holder + ")");
    }
    std::shared_ptr<PayRequest> createVerifyCardRequest(const std::string& cvv, const std::string& pan,
                                                        std::int32_t year, std::int32_t month,
                                                        const std::string& holder) override {
        // Uses the year, month order of the new card calls, but has neither a save flag nor a
        // recipient.
        return made("verifyCard(" + cvv + "," + pan + "," + std::to_string(year) + "," + std::to_string(month) + "," +
                    holder + ")");
    }
    std::shared_ptr<PayRequest> createVerifyApplePayRequest(const std::string& token) override {
        return made("verifyWallet(" + token + ")");
    }
};

// A stream the test sends into; it remembers its subscribers, so a test can tell whether the
// subscription is still listening.
template <typename Value>
class Stream : public std::enable_shared_from_this<Stream<Value>> {
public:
    using SubscriberPtr = std::shared_ptr<platform::Subscriber<Value, CoreError>>;

    // Uses new because the constructor is private and make_shared could not reach it. Going
    // through a shared_ptr is required: without an owner, weak_from_this() in publisher() would be
    // empty and every subscription would be dropped silently.
    static std::shared_ptr<Stream> create() { return std::shared_ptr<Stream>(new Stream); }

    platform::Publisher<Value, CoreError> publisher() {
        return platform::Publisher<Value, CoreError>(
            [weak = this->weak_from_this()](const SubscriberPtr& subscriber) {
                if (const auto self = weak.lock()) self->subscribers_.push_back(subscriber);
            });
    }
    void send(const Value& value) {
        // Iterates over a copy, because a subscriber may react by subscribing to this same stream,
        // and the push_back would invalidate the iterators. A subscriber added that way misses the
        // current value. Nothing is stored either: a value sent before anyone has subscribed is
        // lost.
        for (const auto& subscriber : std::vector<SubscriberPtr>(subscribers_)) subscriber->receive(value);
    }
    void fail(const CoreError& error) {
        // Works on a copy for the same reason as send(). The list itself stays as it is after a
        // failure, so whether someone still listens has to be asked of each subscriber.
        for (const auto& subscriber : std::vector<SubscriberPtr>(subscribers_)) subscriber->fail(error);
    }
    // Someone still listens: subscribed, not cancelled, not failed.
    bool isListened() const {
        for (const auto& subscriber : subscribers_) {
            // Entries are never removed from the list, so its size says nothing about live
            // subscriptions; one active subscriber is enough for true, and an empty list gives
            // false.
            if (subscriber->isActive()) return true;
        }
        return false;
    }

private:
    Stream() = default;

    std::vector<SubscriberPtr> subscribers_;
};

using PayStream = Stream<PayEvent>;

// Each execute gives a new stream; the test sends events through `streams`.
struct Interactor final : PayInteractor {
    // Runs parallel to `streams`: executed[i] is the request whose events go through streams[i].
    std::vector<std::shared_ptr<PayRequest>> executed;
    std::vector<std::shared_ptr<PayStream>> streams;
    std::vector<std::vector<FieldValue>> customerFieldsSent;
    std::vector<std::vector<FieldValue>> clarificationFieldsSent;
    std::vector<std::string> redirects;

    platform::Publisher<PayEvent, CoreError> execute(std::shared_ptr<PayRequest> request) override {
        executed.push_back(std::move(request));
        // The vector keeps the stream alive, since the returned publisher refers to it only
        // weakly. Earlier streams stay in place too, so a test can send a late event on an old one
        // and check how it is handled.
        streams.push_back(PayStream::create());
        return streams.back()->publisher();
    }
    // Only records the values, as do the two methods below; any follow-up event has to be sent by
    // the test on the stream.
    void sendCustomerFields(const std::vector<FieldValue>& values) override { customerFieldsSent.push_back(values); }
    void sendClarificationFields(const std::vector<FieldValue>& values) override {
        clarificationFieldsSent.push_back(values);
    }
    void threeDSecureRedirectHandle(const std::string& url) override { redirects.push_back(url); }
};

// Web pages can be shown unless `refusal` says why not.
struct Engine final : PageEngine {
    std::optional<std::string> refusal;

    // Read afresh on each call, so a test can set or clear the refusal in the middle of a flow.
    std::optional<std::string> startRefusal() const override { return refusal; }
};

using RemoveStream = Stream<bool>;

// Card removal with one stream per call, where removed[i] belongs to streams[i]. The outcome stays
// open until the test sends a bool or a failure.
struct Remover final : CardRemoveInteractor {
    std::vector<std::int64_t> removed;
    std::vector<std::shared_ptr<RemoveStream>> streams;

    platform::Publisher<bool, CoreError> remove(std::shared_ptr<const SavedAccount> card) override {
        // Reads the id at once, so the card must not be null; the card object itself is not kept.
        removed.push_back(card->id());
        streams.push_back(RemoveStream::create());
        return streams.back()->publisher();
    }
};

// Has no content: what a test can check is which object was passed on, by comparing pointers.
struct WalletRequest final : WalletPaymentRequest {};

// A scripted wallet: the test says whether the device can pay, and plays the sheet's outcome.
struct Wallet final : ApplePayService {
    bool canPay = true;
    // Set to false, makePaymentRequest returns null, which lets a test play a device that can pay
    // while no request can be built.
    bool makesRequest = true;
    ResultHandler handler;
    std::vector<std::shared_ptr<const WalletPaymentRequest>> presented;
    // True between authorize() and the first completePayment(), the span in which the sheet waits
    // for an answer.
    bool completionPending = false;
    std::vector<bool> completions;

    bool canMakePayments() const override { return canPay; }
    std::shared_ptr<const WalletPaymentRequest> makePaymentRequest(const PaymentOptions&) const override {
        return makesRequest ? std::make_shared<WalletRequest>() : nullptr;
    }
    // Holds one handler at a time: a new one replaces the old, and an empty one makes later
    // results go nowhere.
    void setOnApplePayResult(ResultHandler next) override { handler = std::move(next); }
    void present(std::shared_ptr<const WalletPaymentRequest> request) override { presented.push_back(std::move(request)); }
    bool hasPaymentCompletion() const override { return completionPending; }
    void completePayment(bool success) override {
        // An answer nobody waits for is ignored, so each authorize() leads to at most one entry in
        // `completions`. Two answers in a row, true and then false, leave just true.
        if (!completionPending) return;
        completionPending = false;
        completions.push_back(success);
    }
    // The customer authorised: the sheet waits for the payment's answer.
    void authorize(const std::string& token) {
        // Must come before the handler call. The handler runs synchronously and may answer through
        // completePayment() right away; with the flag still false, that answer would be dropped.
        completionPending = true;
        if (handler) handler(ApplePayResult{ApplePayResult::DidAuthorizePayment{token}});
    }
    void report(ApplePayResult::Case result) {
        // Passes on an outcome as it is and leaves completionPending alone, so reporting a result
        // does not by itself make the sheet wait for an answer.
        if (handler) handler(ApplePayResult{std::move(result)});
    }
};

}  // namespace mobileSDK_UI::test
