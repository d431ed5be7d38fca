/*
 * Checks how a successful init replaces the session and how a failed one leaves it alone. The
 * interactor asks the repository, then clears the store, writes the parts of the answer, reports
 * the payment methods and accounts, and after that stores and reports a restored payment. The
 * session storage and the delegate write into one shared log, so tests can compare the order of
 * writes and callbacks across both. Further tests cover changes to the data on the way: merchant
 * values decide which customer fields are shown, and method texts are merged into the answer's
 * texts.
 */
#include "TazuCore/domain/interactors/init/InitInteractorImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/validators/custom/EmailValidator.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/data/source/memory/session/SessionStoreSamples.h"
#include "tests/TazuCore/domain/interactors/init/InitSessionFakes.h"

namespace tazu::core {
namespace {

using testing::InitCallLog;

// Expected text for an init without a session id. It starts with the exception's class name, and
// the same text is expected whether the repository reports the failure or the answer merely lacks
// the id.
constexpr const char* kSessionNotInitialized =
    "com.corvanel.tazu.core.base.exceptions.SessionNotInitializedException: Session not initialized";

std::shared_ptr<const CustomerFieldValue> preset(std::string name, std::string value) {
    return std::make_shared<const CustomerFieldValue>(std::move(name), std::move(value));
}

// Varies what decides whether a field is shown: required, hidden and the validator. With a null
// validator a value is not checked.
std::shared_ptr<const CustomerField> field(std::string name, bool isRequired, bool isHidden,
                                           std::shared_ptr<const Validator> validator = nullptr) {
    // Options are present in the built field so that the tests can see them disappear once the
    // field is shown.
    CustomerField::Options options{std::make_shared<const CustomerFieldOption>("Yes", "1")};
    return std::make_shared<const CustomerField>(std::move(name), isRequired, isHidden, false, FieldServerType::Text,
                                                 "hint", "Label", std::nullopt, std::nullopt, std::move(validator),
                                                 "error", "message_error", std::move(options));
}

// The fixed values, such as the wallet mode, the page URL and "visa", are read back later to check
// that a method keeps them when its fields are rebuilt.
std::shared_ptr<const PaymentMethod> method(std::string code, PaymentMethod::Translations translations = {},
                                            PaymentMethod::CustomerFields fields = {}) {
    return std::make_shared<const PaymentMethod>(true, WalletSaveMode::AlwaysSaveCustomerPaymentData, std::move(code),
                                                 "Method", std::move(translations), true, "https://pay.test/page",
                                                 "https://pay.test/icon.svg", std::move(fields), nullptr,
                                                 std::vector<std::string>{"visa"}, PaymentMethodType::Card);
}

// The defaults form a plain successful answer: an id, one method and one account. Translations and
// payment are null and logos empty, so a test adds just the part it is about.
struct AnswerParts {
    std::optional<std::string> sid = "01JB7K4MQ2X9D3F8RTVW5N6PHZ";
    InitResponse::PaymentMethods methods{method("card")};
    std::shared_ptr<const TranslationMap> translations;
    InitResponse::SavedAccounts accounts{testing::account(7)};
    InitResponse::SecureLogos logos;
    std::shared_ptr<Payment> payment;
};

Response<InitResponse> answer(AnswerParts parts = {}) {
    return Response<InitResponse>::success(InitResponse(parts.sid, parts.methods, parts.translations, parts.accounts,
                                                        parts.logos, parts.payment));
}

struct InitInteractorImplTest : ::testing::Test {
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    // Shared by the storage and the delegate, which gives writes and callbacks one common order.
    std::shared_ptr<InitCallLog> log = std::make_shared<InitCallLog>();
    std::shared_ptr<testing::FakeInitRepository> repository =
        std::make_shared<testing::FakeInitRepository>(rt.clock);
    std::shared_ptr<SessionRepository> store =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<testing::RecordingSessionStorage>(log));
    std::shared_ptr<InitInteractorImpl> interactor =
        std::make_shared<InitInteractorImpl>(rt.runtime.background, rt.runtime.main, repository, store);
    std::shared_ptr<testing::RecordingInitDelegate> delegate = std::make_shared<testing::RecordingInitDelegate>(log);

    std::shared_ptr<PaymentInfo> paymentInfo = PaymentInfo::create(627, "order_1", 1000, "EUR");

    std::shared_ptr<const InitRequest> request(InitRequest::AdditionalFields presets = {},
                                               std::shared_ptr<const RecurrentInfo> recurrent = nullptr) {
        return std::make_shared<const InitRequest>(paymentInfo, std::move(recurrent), std::move(presets));
    }

    // Runs one init to its end and hands back what was logged meanwhile.
    InitCallLog runInit(std::shared_ptr<const InitRequest> initRequest) {
        // Drops entries from earlier runs or from filling the store, so the result covers this
        // init alone.
        log->clear();
        interactor->execute(std::move(initRequest), delegate);
        clock.advance(10'000);
        return *log;
    }
};

TEST_F(InitInteractorImplTest, FillsTheStoreInOrderThenReportsTheMethodsAndTheRestoredPayment) {
    // Set on the payment info rather than on the request; the repository is expected to receive it
    // as a value of its own.
    paymentInfo->threeDSecureInfo = std::make_shared<const ThreeDSecureInfo>();
    const auto recurrent = std::make_shared<const RecurrentInfo>();
    AnswerParts parts;
    parts.translations = std::make_shared<const TranslationMap>(TranslationMap{{"title", std::string("Pay")}});
    parts.logos = {{"visa", "https://logos.test/visa.svg"}};
    parts.payment = std::make_shared<Payment>();
    repository->answers.add(answer(parts), 300);

    interactor->execute(request({preset("email", "a@b.test")}, recurrent), delegate);
    EXPECT_TRUE(log->empty()) << "nothing happens before execute has returned";
    // The answer is due at 300. At 299 the store must still be untouched, and the last millisecond
    // brings the complete sequence.
    clock.advance(299);
    EXPECT_TRUE(log->empty()) << "the store is not touched while the answer is awaited";
    clock.advance(1);

    // clear comes first, so nothing of an earlier session mixes with the new one. The methods are
    // reported after they are stored, so a host can read the store in onInitReceived. The restored
    // payment follows separately: it is stored and then reported after the methods.
    const InitCallLog expected = {"clear",           "setAdditionalFields", "setSecureLogos", "setSavedAccounts",
                              "setPaymentMethods", "setSid",            "setPaymentInfo", "setRecurrentInfo",
                              "setTranslations", "onInitReceived",      "setPayment",     "onPaymentRestored"};
    EXPECT_EQ(*log, expected);

    ASSERT_EQ(repository->calls.size(), 1u);
    EXPECT_EQ(repository->calls[0].paymentInfo, paymentInfo);
    EXPECT_EQ(repository->calls[0].recurrentInfo, recurrent);
    EXPECT_EQ(repository->calls[0].threeDSecureInfo, paymentInfo->threeDSecureInfo);

    EXPECT_EQ(store->getSid(), parts.sid);
    EXPECT_EQ(store->getPaymentInfo(), paymentInfo);
    EXPECT_EQ(store->getRecurrentInfo(), recurrent);
    EXPECT_EQ(*store->getSecureLogos(), parts.logos);
    EXPECT_EQ(*store->getSavedAccounts(), parts.accounts);
    EXPECT_EQ(store->getPayment(), parts.payment);
    EXPECT_EQ(delegate->restored, parts.payment);
    // Compared with the stored list and not with parts.methods, because storing may replace
    // methods whose fields change.
    EXPECT_EQ(delegate->methods, *store->getPaymentMethods()) << "the delegate gets the stored methods";
    EXPECT_EQ(delegate->accounts, parts.accounts);
}

TEST_F(InitInteractorImplTest, AnAnswerWithoutExtrasWritesOnlyWhatItHas) {
    paymentInfo->threeDSecureInfo = nullptr;
    repository->answers.add(answer());
    // Logos, recurrent info, translations and payment are absent here, so their setters are not
    // called. setAdditionalFields is logged even though the presets are empty.
    const InitCallLog expected = {"clear",  "setAdditionalFields", "setSavedAccounts", "setPaymentMethods",
                              "setSid", "setPaymentInfo",      "onInitReceived"};
    EXPECT_EQ(runInit(request()), expected);
    EXPECT_EQ(repository->calls.at(0).threeDSecureInfo, nullptr);
    EXPECT_TRUE(store->getTranslations()->empty());
    EXPECT_TRUE(store->getSecureLogos()->empty());
    EXPECT_EQ(store->getRecurrentInfo(), nullptr);
    EXPECT_EQ(store->getPayment(), nullptr);
}

TEST_F(InitInteractorImplTest, AFailedInitReportsOnceAndLeavesThePreviousSessionAsItWas) {
    struct Row {
        std::string name;
        Response<InitResponse> answer;
        std::string reported;
    };
    // A missing and an empty id are separate cases with the same outcome: both count as no
    // session.
    auto noSid = AnswerParts{};
    noSid.sid = std::nullopt;
    auto emptySid = AnswerParts{};
    emptySid.sid = "";
    std::vector<Row> rows;
    rows.push_back({"network", ResponseError::network(std::make_shared<NetworkIsNotAvailableException>(),
                                                      "Network is not available for http request"),
                    "onError NETWORK_IS_NOT_AVAILABLE Network is not available for http request"});
    // Here the message of the answer comes first: "Wrong signature" is reported and the body text
    // in the exception is not.
    rows.push_back({"the error's own message wins",
                    ResponseError::network(std::make_shared<ServerApiException>("{\"errors\":[]}", nullptr),
                                           "Wrong signature"),
                    "onError SERVER_API_ERROR Wrong signature"});
    rows.push_back({"repository refused a missing sid",
                    ResponseError::general(std::make_shared<SessionNotInitializedException>()),
                    std::string("onError SESSION_NOT_INITIALIZED ") + kSessionNotInitialized});
    // With neither an answer message nor an exception message, the class name of the exception is
    // the text.
    rows.push_back({"no message, no message of the failure",
                    ResponseError::general(std::make_shared<IllegalStateException>()),
                    "onError ILLEGAL_STATE com.corvanel.tazu.core.base.exceptions.IllegalStateException"});
    rows.push_back({"answer without sid", answer(noSid), std::string("onError SESSION_NOT_INITIALIZED ") +
                                                             kSessionNotInitialized});
    rows.push_back({"answer with empty sid", answer(emptySid), std::string("onError SESSION_NOT_INITIALIZED ") +
                                                                   kSessionNotInitialized});

    // Gives the failing runs a previous session to damage. Its values are read once, before the
    // loop, so a change made by one row would not become the new reference for the next.
    testing::fill(*store);
    const auto sid = store->getSid();
    const auto info = store->getPaymentInfo();
    const auto methods = store->getPaymentMethods();
    const auto accounts = store->getSavedAccounts();
    const auto translations = store->getTranslations();
    const auto logos = store->getSecureLogos();
    const auto fields = store->getAdditionalFields();
    const auto payment = store->getPayment();

    for (auto& row : rows) {
        repository->answers.add(std::move(row.answer));
        // The log holds just the error, so not even clear was called. The request carries a preset
        // to show that it is not stored when init fails.
        EXPECT_EQ(runInit(request({preset("email", "x@y.test")})), InitCallLog{row.reported}) << row.name;
        EXPECT_EQ(store->getSid(), sid) << row.name;
        EXPECT_EQ(store->getPaymentInfo(), info) << row.name;
        EXPECT_EQ(store->getPaymentMethods(), methods) << row.name;
        EXPECT_EQ(store->getSavedAccounts(), accounts) << row.name;
        EXPECT_EQ(store->getTranslations(), translations) << row.name;
        EXPECT_EQ(store->getSecureLogos(), logos) << row.name;
        EXPECT_EQ(store->getAdditionalFields(), fields) << row.name;
        EXPECT_EQ(store->getPayment(), payment) << row.name;
    }
}

TEST_F(InitInteractorImplTest, MerchantValuesDecideWhichCustomerFieldsAreShown) {
    const auto email = std::make_shared<const EmailValidator>();
    struct Row {
        std::shared_ptr<const CustomerField> field;
        bool shown;  // false: the field is passed on as the provider sent it
    };
    // The presets, in the request's order; each field is named after its case.
    const InitRequest::AdditionalFields presets = {
        preset("req_valid", "a@b.test"),      preset("req_no_validator", "x"), preset("req_rejected", "not mail"),
        preset("req_empty", ""),              preset("opt_rejected", "not mail"), preset("opt_empty", ""),
        preset("opt_valid", "a@b.test"),      preset("dup_first_empty", ""),   preset("dup_first_empty", "a@b.test"),
        preset("dup_first_valid", "a@b.test"), preset("dup_first_valid", "bad"), preset("", "orphan"),
    };
    // A hidden required field is shown when its value is missing, empty or rejected by the
    // validator. A hidden optional field is shown when it has a value that is rejected:
    // opt_rejected has "not mail", while opt_empty stays hidden. For repeated names the first
    // preset counts, so dup_first_empty is shown despite the valid second value, and
    // dup_first_valid stays hidden despite "bad".
    const std::vector<Row> rows = {
        {field("req_missing", true, true), true},
        {field("req_empty", true, true), true},
        {field("req_valid", true, true, email), false},
        {field("req_no_validator", true, true), false},
        {field("req_rejected", true, true, email), true},
        {field("opt_missing", false, true, email), false},
        {field("opt_empty", false, true, email), false},
        {field("opt_valid", false, true, email), false},
        {field("opt_rejected", false, true, email), true},
        {field("dup_first_empty", true, true, email), true},
        {field("dup_first_valid", true, true, email), false},
    };
    PaymentMethod::CustomerFields fields;
    // Same order as the rows, so result[i] below belongs to rows[i].
    for (const auto& row : rows) fields.push_back(row.field);
    AnswerParts parts;
    parts.methods = {method("card", {}, fields), method("apple_pay_core")};
    repository->answers.add(answer(parts));

    runInit(request(presets));

    const auto& stored = *store->getPaymentMethods();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->code, "apple_pay_core");
    const auto& result = stored[0]->customerFields;
    ASSERT_EQ(result.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& original = rows[i].field;
        const auto& got = result[i];
        if (!rows[i].shown) {
            // Compares pointers: an unchanged field is the very object that was sent.
            EXPECT_EQ(got, original) << original->name << ": kept as sent";
            continue;
        }
        // Fields are const, so showing one means building a new object; the checks below list what
        // it keeps from the old one.
        EXPECT_NE(got, original) << original->name;
        EXPECT_FALSE(got->isHidden) << original->name;
        EXPECT_FALSE(got->options.has_value()) << original->name << ": a shown field offers no choices";
        EXPECT_EQ(got->name, original->name);
        EXPECT_EQ(got->isRequired, original->isRequired);
        EXPECT_EQ(got->label, original->label);
        EXPECT_EQ(got->validator, original->validator);
        EXPECT_EQ(got->errorMessageKey, original->errorMessageKey);
    }
    // The rest of the method is carried over.
    EXPECT_EQ(stored[0]->code, "card");
    EXPECT_EQ(stored[0]->walletSaveMode, WalletSaveMode::AlwaysSaveCustomerPaymentData);
    EXPECT_EQ(stored[0]->paymentUrl, "https://pay.test/page");
    EXPECT_EQ(stored[0]->availableCardTypes, std::vector<std::string>{"visa"});

    // Only complete presets are kept for later payments, in their order.
    std::vector<std::string> kept;
    // Presets without a name or a value are dropped: 12 go in and 8 remain. What the validator
    // thinks of a value plays no part, and repeated names stay, so "not mail" and both
    // dup_first_valid entries are kept.
    for (const auto& value : *store->getAdditionalFields()) kept.push_back(value->name + "=" + value->value);
    const std::vector<std::string> expectedKept = {
        "req_valid=a@b.test",       "req_no_validator=x",       "req_rejected=not mail",
        "opt_rejected=not mail",    "opt_valid=a@b.test",       "dup_first_empty=a@b.test",
        "dup_first_valid=a@b.test", "dup_first_valid=bad"};
    EXPECT_EQ(kept, expectedKept);
}

TEST_F(InitInteractorImplTest, MethodTextsJoinTheAnswerTextsUnderTheMethodCode) {
    const auto agreement = testing::linkMessage("I agree");
    // Holds a key that a method text will hit, card_title, and a value that is not a plain string,
    // to see that the first is replaced and the second carried over.
    const auto answerTexts = std::make_shared<const TranslationMap>(TranslationMap{
        {"title", std::string("Pay")}, {"card_title", std::string("Top level")}, {"cof_agreements", agreement}});
    AnswerParts parts;
    parts.translations = answerTexts;
    // The method with an empty code has no prefix to build a key from, and its text is expected to
    // be left out.
    parts.methods = {method("card", {{"title", "Card"}}), method("", {{"title", "Nameless"}}),
                     method("apple_pay_core", {{"button", "Apple"}, {"title", "Apple Pay"}})};
    repository->answers.add(answer(parts));

    runInit(request());

    const auto& texts = *store->getTranslations();
    // Keys are the method code, an underscore and the text's key: "card" and "title" give
    // "card_title", so "Card" replaces "Top level". The plain "title" is left as it was.
    const SessionValues::Translations expected = {
        {"title", std::string("Pay")},
        {"card_title", std::string("Card")},
        {"cof_agreements", agreement},
        {"apple_pay_core_button", std::string("Apple")},
        {"apple_pay_core_title", std::string("Apple Pay")},
    };
    EXPECT_EQ(texts, expected);
    // Merging has to work on a copy, since the answer's map is shared and const.
    EXPECT_EQ(std::get<std::string>(*answerTexts->get("card_title")), "Top level") << "the answer is not changed";
}

TEST_F(InitInteractorImplTest, WithoutAnswerTextsNoTextsAreStored) {
    AnswerParts parts;
    // Method texts exist here, but without a map in the answer they have nothing to join and are
    // dropped.
    parts.methods = {method("card", {{"title", "Card"}})};
    repository->answers.add(answer(parts));
    runInit(request());
    EXPECT_TRUE(store->getTranslations()->empty());
}

TEST_F(InitInteractorImplTest, ASecondRunCancelsTheFirstSilently) {
    auto first = AnswerParts{};
    first.sid = "first";
    // Gives the first answer something the second lacks, so a leftover from the first run would
    // show up in the store or the log.
    first.payment = std::make_shared<Payment>();
    auto second = AnswerParts{};
    second.sid = "second";
    repository->answers.add(answer(first), 1000);
    repository->answers.add(answer(second), 1000);

    interactor->execute(request(), delegate);
    // The first answer is due at 1000 and the second at 1500. Cancelling at 500 stops the first
    // before it writes, so the log holds one sequence although the repository was called twice.
    clock.advance(500);
    interactor->execute(request(), delegate);
    clock.advance(10'000);

    EXPECT_EQ(repository->calls.size(), 2u);
    const InitCallLog expected = {"clear",  "setAdditionalFields", "setSavedAccounts", "setPaymentMethods",
                              "setSid", "setPaymentInfo",      "onInitReceived"};
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(store->getSid(), "second");
    EXPECT_EQ(store->getPayment(), nullptr);
}

TEST_F(InitInteractorImplTest, WithoutADelegateTheStoreIsStillFilled) {
    repository->answers.add(answer());
    interactor->execute(request(), nullptr);
    clock.advance(10);
    EXPECT_EQ(store->getSid(), "01JB7K4MQ2X9D3F8RTVW5N6PHZ");
    EXPECT_EQ(store->getPaymentInfo(), paymentInfo);
}

// A host that stops init from its onInitReceived hears nothing more from that run.
class CancellingDelegate : public testing::RecordingInitDelegate {
public:
    using RecordingInitDelegate::RecordingInitDelegate;
    void onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) override {
        // The base call comes first, so the event is logged before the run is cancelled.
        RecordingInitDelegate::onInitReceived(std::move(paymentMethods), std::move(savedAccounts));
        if (auto target = interactor.lock()) target->cancel();
    }
    // Weak, so the delegate does not keep alive the interactor it is passed to.
    std::weak_ptr<InitInteractorImpl> interactor;
};

TEST_F(InitInteractorImplTest, NoRestoredPaymentIsReportedAfterTheHostCancelled) {
    auto parts = AnswerParts{};
    parts.payment = std::make_shared<Payment>();
    repository->answers.add(answer(parts));
    auto cancelling = std::make_shared<CancellingDelegate>(log);
    cancelling->interactor = interactor;

    interactor->execute(request(), cancelling);
    clock.advance(10);

    ASSERT_FALSE(log->empty());
    // The cancel falls in the middle of the sequence: onInitReceived, cancel, setPayment, and then
    // no onPaymentRestored.
    EXPECT_EQ(log->back(), "setPayment") << "the answer is stored whole; only the report is dropped";
    EXPECT_EQ(cancelling->restored, nullptr);
}

}  // namespace
}  // namespace tazu::core
