/*
 * Runs PayInteractorImpl on a virtual clock and compares, as text, what it asks of its
 * collaborators and tells its delegate. The session, the restore interactor and the response
 * handlers' factory are real, while the pay repository, status polling and delegate are doubles
 * that write into one shared log. A test first seeds the session, then calls attempt, which
 * executes a request, drains the runtime and returns the logged events without the status cancels.
 * Where an attempt stops for customer fields, resume continues it in the same way, so it relies on
 * the attempt before it.
 */
#include "TazuCore/domain/interactors/pay/PayInteractorImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractorImpl.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/entities/customer/LambdaValidator.h"
#include "tests/TazuCore/domain/interactors/pay/PayRequestSamples.h"
#include "tests/TazuCore/domain/interactors/pay/PayTestDoubles.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;
using Values = std::vector<std::shared_ptr<const CustomerFieldValue>>;
using Fields = PaymentMethod::CustomerFields;

std::shared_ptr<const CustomerFieldValue> fieldValue(std::string name, std::string value) {
    return CustomerFieldValue::fromNameWithValue(std::move(name), std::move(value));
}

// The defaults describe a visible, optional field that is not marked for tokenisation and has no
// validator, so a test names only what matters to it. Designated initialisers must follow the
// declaration order here.
struct FieldSetup {
    std::string name;
    bool isRequired = false;
    bool isHidden = false;
    bool isTokenize = false;
    std::shared_ptr<const Validator> validator{};
};

std::shared_ptr<const CustomerField> field(const FieldSetup& setup) {
    // Each field is built with this one option, while the expected delegate events read
    // options=none.
    CustomerField::Options options{std::make_shared<const CustomerFieldOption>("a", "1")};
    return std::make_shared<const CustomerField>(setup.name, setup.isRequired, setup.isHidden, setup.isTokenize,
                                                 FieldServerType::Text, std::nullopt, setup.name, std::nullopt,
                                                 std::nullopt, setup.validator, std::nullopt, "key", options);
}

// The code decides whether a method applies to a card request: the tests use "card" for a match,
// and "apple_pay_core" or "other" for a list without one.
std::shared_ptr<const PaymentMethod> method(std::string code, WalletSaveMode mode, Fields fields = {}) {
    return std::make_shared<const PaymentMethod>(false, mode, std::move(code), std::nullopt,
                                                 PaymentMethod::Translations{}, false, std::nullopt, std::nullopt,
                                                 std::move(fields), nullptr, std::vector<std::string>{},
                                                 PaymentMethodType::Card);
}

// No values at all differs from an empty list: nullopt leaves the request's customerFields unset.
// The two constructor arguments come back in the log as the "1,5" of savedCardSale.
std::shared_ptr<PayRequest> savedCardSale(std::optional<Values> values = std::nullopt) {
    auto request = std::make_shared<SavedCardSaleRequest>("1", 5);
    request->customerFields = std::move(values);
    return request;
}

std::shared_ptr<PayRequest> newCardSale(bool saveCard) {
    return std::make_shared<NewCardSaleRequest>("1", testing::kGoodPan, testing::cardDate(7, 2031), "A", saveCard,
                                                std::nullopt);
}

const std::string kCreated = "delegate paymentCreated";
// The polling event of a sale whose stored payment, if there is one, does not say try again. After
// a try-again outcome the same event reads BEFORE instead of AFTER.
const std::string kPolling = "status run AFTER acs=https://shop.test/return method=none aps=false delegate=set";

// Members are initialised in declaration order and later ones use earlier ones, so rt, log,
// session and status must stay above what is built from them. Each TEST_F gets a new fixture, but
// the rows of a table inside one test share it.
struct PayInteractorImplTest : ::testing::Test {
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::shared_ptr<testing::CallLog> log = std::make_shared<testing::CallLog>();
    std::shared_ptr<testing::FakePayRepository> repository =
        std::make_shared<testing::FakePayRepository>(log, rt.clock);
    // One repository serves the interactor, the restore interactor and the response handlers, so
    // what a test stores here is seen by all three.
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    std::shared_ptr<testing::FakeStatusInteractor> status =
        std::make_shared<testing::FakeStatusInteractor>(rt.runtime, log);
    // Gets the same status double as the pay interactor, so polling started by a restore appears
    // in the same log.
    std::shared_ptr<PaymentRestoreInteractorImpl> restore =
        std::make_shared<PaymentRestoreInteractorImpl>(rt.runtime.background, rt.runtime.main, status, session);
    std::shared_ptr<PayInteractorImpl> pay = std::make_shared<PayInteractorImpl>(
        rt.runtime.background, rt.runtime.main, status, restore,
        std::make_shared<SaleResponseHandlersFactory>(repository, session), session);
    std::shared_ptr<testing::RecordingPayDelegate> delegate = std::make_shared<testing::RecordingPayDelegate>(log);

    // Sets no customer id; tests whose tokenisation or verification has to get past the id check
    // call setCustomerId.
    PayInteractorImplTest() { session->setPaymentInfo(PaymentInfo::create(627, "id_1", 1000, "USD")); }

    void setCustomerId(std::optional<std::string> customerId) {
        // Builds a new object rather than changing the stored one, so the id is in place before
        // the session receives it.
        auto info = PaymentInfo::create(627, "id_1", 1000, "USD");
        info->customerId = std::move(customerId);
        session->setPaymentInfo(info);
    }

    // A nullopt flow still stores a payment, which is a different case from a session that has no
    // payment.
    void storePaymentWithFlow(std::optional<PaymentFlow> flow) {
        PaymentFields fields;
        fields.paymentFlow = flow;
        session->setPayment(std::make_shared<Payment>(fields));
    }

    // What the attempt did, without the cancels each run starts with.
    Events attempt(const std::shared_ptr<const PayRequest>& request) {
        log->events.clear();
        pay->execute(request, delegate);
        // Runs what is ready without reaching a delayed answer: with a repository delay of 1000
        // ms, attempt returns while the pay call is still in flight.
        clock.runUntilIdle();
        return withoutCancels();
    }

    Events resume(Values values) {
        log->events.clear();
        // Passes neither request nor delegate, so the interactor must still hold both from the
        // preceding attempt.
        pay->sendCustomerFields(std::move(values));
        clock.runUntilIdle();
        return withoutCancels();
    }

    Events withoutCancels() const {
        // Works on a copy, leaving the cancels in the log for the test that checks their position.
        Events events = log->events;
        std::erase(events, "status cancel");
        return events;
    }
};

// The values are merged from the merchant's additional fields and the request, checked against the
// method's fields, and then either sent or answered with a customerFields callback that lists what
// is missing or invalid.
TEST_F(PayInteractorImplTest, CustomerFieldsAreCheckedAgainstTheMethodAndOnlyItsFieldsAreSent) {
    // Rejects even an empty string, so the row with an empty optional email shows that the
    // validator is not applied to it.
    const auto rejectsAllButOk = testing::acceptingOnlyOk();
    struct Row {
        std::string what;
        Fields fields;
        Values additional;
        std::optional<Values> requestValues;
        Events events;
    };
    // The last row traced: the merchant gives b=1 and a=2, the request a=3 and then a=4. The names
    // keep the order of first appearance, b before a, and a ends with its latest value, giving
    // [b=1,a=4]. In the first row the request's empty zip replaces the merchant's "x", so the
    // field counts as missing; it is also reported as hidden=false although it was declared
    // hidden.
    const std::vector<Row> rows{
        {"request value replaces the merchant's and an empty required value is asked for",
         {field({.name = "zip", .isRequired = true, .isHidden = true})},
         {fieldValue("zip", "x")},
         Values{fieldValue("zip", "")},
         {"delegate customerFields zip(hidden=false,options=none)"}},
        {"a hidden required field without value is asked for like a visible one",
         {field({.name = "zip", .isRequired = true, .isHidden = true}), field({.name = "city"})},
         {},
         std::nullopt,
         {"delegate customerFields zip(hidden=false,options=none)"}},
        {"an optional field with an empty value passes its validator",
         {field({.name = "email", .validator = rejectsAllButOk})},
         {},
         Values{fieldValue("email", "")},
         {"repo savedCardSale(1,5,[email=],none)", kCreated, kPolling}},
        {"an optional value the validator rejects is asked for",
         {field({.name = "email", .validator = rejectsAllButOk}), field({.name = "phone", .validator = rejectsAllButOk})},
         {},
         Values{fieldValue("email", "x"), fieldValue("phone", "ok")},
         {"delegate customerFields email(hidden=false,options=none)"}},
        {"a method without fields sends an empty customer list",
         {},
         {fieldValue("email", "a@b.test")},
         Values{fieldValue("zip", "1")},
         {"repo savedCardSale(1,5,[],none)", kCreated, kPolling}},
        {"values that are no field of the method are kept back",
         {field({.name = "email", .isRequired = true})},
         {fieldValue("promo", "p")},
         Values{fieldValue("email", "a@b.test"), fieldValue("other", "o")},
         {"repo savedCardSale(1,5,[email=a@b.test],none)", kCreated, kPolling}},
        {"the later of two values of one name wins, in the order names first came",
         {field({.name = "a", .isRequired = true}), field({.name = "b", .isRequired = true})},
         {fieldValue("b", "1"), fieldValue("a", "2")},
         Values{fieldValue("a", "3"), fieldValue("a", "4")},
         {"repo savedCardSale(1,5,[b=1,a=4],none)", kCreated, kPolling}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Both are set for every row, even when empty, because the rows share one session and
        // would otherwise inherit the previous row's fields or values.
        session->setPaymentMethods({method("card", WalletSaveMode::AskCustomerBeforeSave, row.fields)});
        session->setAdditionalFields(row.additional);
        EXPECT_EQ(attempt(savedCardSale(row.requestValues)), row.events);
    }
}

TEST_F(PayInteractorImplTest, WithoutAMatchingMethodNothingIsCheckedAndNoValueIsSent) {
    // The required zip belongs to a method that does not match a card sale, so it is not asked
    // for, and the supplied zip=1 is dropped as well.
    session->setPaymentMethods({method("apple_pay_core", WalletSaveMode::AskCustomerBeforeSave,
                                       {field({.name = "zip", .isRequired = true})})});
    EXPECT_EQ(attempt(savedCardSale(Values{fieldValue("zip", "1")})),
              (Events{"repo savedCardSale(1,5,[],none)", kCreated, kPolling}));
}

TEST_F(PayInteractorImplTest, ATokenisationChecksAndSendsOnlyTheFieldsMarkedForIt) {
    // Without an id a tokenisation is refused before its fields are looked at.
    setCustomerId("c-1");
    session->setPaymentMethods({method("card", WalletSaveMode::AskCustomerBeforeSave,
                                       {field({.name = "email", .isRequired = true}),
                                        field({.name = "zip", .isRequired = true, .isTokenize = true})})});
    // Kept non-const so that the same request can be executed again after its values are filled
    // in.
    auto request = std::make_shared<CardTokenizeRequest>(testing::kGoodPan, testing::cardDate(7, 2031), "A");
    // The email is required too, but it is not marked for tokenisation, so only zip is asked for.
    EXPECT_EQ(attempt(request), Events{"delegate customerFields zip(hidden=false,options=none)"});

    // Both values are supplied, yet only the marked field goes out: [zip=1].
    request->customerFields = Values{fieldValue("email", "a@b.test"), fieldValue("zip", "1")};
    EXPECT_EQ(attempt(request),
              (Events{"repo cardTokenize(4111111111111111,2031,7,A,[zip=1])", kCreated, kPolling}));
}

TEST_F(PayInteractorImplTest, TokenisationAndVerificationNeedTheMerchantsCustomerIdBeforeAnythingElse) {
    const std::string refused = "delegate error CUSTOMER_ID_NOT_EXIST Need specify customer id in PaymentInfo object";
    struct Row {
        std::string what;
        // False leaves the session without any PaymentInfo, whereas true with a nullopt id stores
        // one that lacks the id.
        bool hasPaymentInfo;
        std::optional<std::string> customerId;
        bool proceeds;
    };
    const std::vector<Row> rows{
        {"no payment info", false, std::nullopt, false},
        {"no customer id", true, std::nullopt, false},
        {"empty customer id", true, "", false},
        {"customer id", true, "c-1", true},
    };
    const std::vector<std::shared_ptr<const PayRequest>> requests{
        std::make_shared<const CardTokenizeRequest>(testing::kGoodPan, testing::cardDate(7, 2031), "A"),
        std::make_shared<const CardVerifyRequest>("1", testing::kGoodPan, testing::cardDate(7, 2031), "A",
                                                  std::nullopt)};
    // A required field without value: the customer-id check comes first.
    session->setPaymentMethods({method("card", WalletSaveMode::AskCustomerBeforeSave,
                                       {field({.name = "zip", .isRequired = true, .isTokenize = true})})});
    for (const auto& row : rows) {
        for (const auto& request : requests) {
            SCOPED_TRACE(row.what + " / " + request->toString());
            // Also removes the payment info stored by the fixture or the previous row, which the
            // first row depends on. The methods go with it and must be set again.
            session->clear();
            session->setPaymentMethods({method("card", WalletSaveMode::AskCustomerBeforeSave,
                                               {field({.name = "zip", .isRequired = true, .isTokenize = true})})});
            if (row.hasPaymentInfo) setCustomerId(row.customerId);
            const auto events = attempt(request);
            if (row.proceeds) {
                // Stopping for zip shows that the id check was passed. The field is both required
                // and marked for tokenisation, so the two request types ask for it alike.
                EXPECT_EQ(events, Events{"delegate customerFields zip(hidden=false,options=none)"});
            } else {
                EXPECT_EQ(events, Events{refused});
            }
        }
    }
}

TEST_F(PayInteractorImplTest, AStopForCustomerFieldsResumesTheSameRequestWithEveryCollectedValue) {
    // The method saves every card, while the request below passes saveCard as false; the true in
    // the resumed call shows that the mode is still applied after a stop.
    session->setPaymentMethods({method("card", WalletSaveMode::AlwaysSaveCustomerPaymentData,
                                       {field({.name = "email"}),
                                        field({.name = "zip", .isRequired = true,
                                               .validator = testing::acceptingOnlyOk()})})});
    session->setAdditionalFields({fieldValue("email", "a@b.test")});
    storePaymentWithFlow(PaymentFlow::TryAgain);

    EXPECT_EQ(attempt(newCardSale(false)), Events{"delegate customerFields zip(hidden=false,options=none)"});

    // The try-again state is the one the run saw; the resumed values are not checked again.
    storePaymentWithFlow(PaymentFlow::Processing);
    // The email was collected before the stop and zip=bad comes with the resume, so both are sent.
    // The city is dropped because it is no field of the method, and BEFORE still reflects the
    // TryAgain payment stored at the start.
    EXPECT_EQ(resume({fieldValue("zip", "bad"), fieldValue("city", "X")}),
              (Events{"repo cardSale(1,4111111111111111,2031,7,A,true,[email=a@b.test,zip=bad],none,none)", kCreated,
                      "status run BEFORE acs=https://shop.test/return method=none aps=false delegate=set"}));
    // The log only tells whether a delegate was set, so its identity is compared separately.
    EXPECT_EQ(status->lastDelegate, delegate);
}

TEST_F(PayInteractorImplTest, TheMerchantsWalletSaveModeDecidesTheSaveFlagAndNeverSaveHoldsForAuthorisations) {
    struct Row {
        std::optional<WalletSaveMode> mode;  // none: "/init" offered no card method
        // The choice is the request's own saveCard; the next two fields are the flags expected to
        // reach the repository for a sale and for an authorisation.
        bool choice;
        bool saleSends;
        bool authSends;
    };
    // Sale and authorisation differ in two rows. With AlwaysSave and choice false, the sale sends
    // true but the authorisation keeps false; without a card method and with choice true, the sale
    // sends false but the authorisation keeps true. NeverSave turns the flag off for both.
    const std::vector<Row> rows{
        {WalletSaveMode::NeverSaveCustomerPaymentData, true, false, false},
        {WalletSaveMode::NeverSaveCustomerPaymentData, false, false, false},
        {WalletSaveMode::AskCustomerBeforeSave, true, true, true},
        {WalletSaveMode::AskCustomerBeforeSave, false, false, false},
        {WalletSaveMode::AlwaysSaveCustomerPaymentData, true, true, true},
        {WalletSaveMode::AlwaysSaveCustomerPaymentData, false, true, false},
        {std::nullopt, true, false, true},
        {std::nullopt, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mode ? name(*row.mode) : "no method") + " choice " +
                     (row.choice ? "true" : "false"));
        // The "no method" rows still offer a method, only under a code that does not match. The
        // mode given to it is a filler for the constructor.
        session->setPaymentMethods(
            {method(row.mode ? "card" : "other", row.mode.value_or(WalletSaveMode::AskCustomerBeforeSave))});
        const auto sale = std::make_shared<const NewCardSaleRequest>("1", testing::kGoodPan,
                                                                     testing::cardDate(7, 2031), "A", row.choice,
                                                                     StoredCardType::Type2);
        const auto auth = std::make_shared<const CardAuthRequest>("1", testing::kGoodPan, testing::cardDate(7, 2031),
                                                                  "A", row.choice, StoredCardType::Type2);
        const auto flag = [](bool save) { return std::string(save ? "true" : "false"); };
        // Only the first event, the repository call, is compared. Its final 2 is the request's
        // StoredCardType::Type2.
        EXPECT_EQ(attempt(sale).front(), "repo cardSale(1,4111111111111111,2031,7,A," + flag(row.saleSends) + ",[],none,2)");
        EXPECT_EQ(attempt(auth).front(), "repo cardAuth(1,4111111111111111,2031,7,A," + flag(row.authSends) + ",[],none,2)");
        // The host's requests keep the customer's choice.
        EXPECT_EQ(sale->saveCard, row.choice);
        EXPECT_EQ(auth->saveCard, row.choice);
    }
}

TEST_F(PayInteractorImplTest, APaymentAfterATryAgainOutcomeWaitsBeforeItsFirstStatusRequest) {
    struct Row {
        std::string what;
        std::optional<PaymentFlow> storedFlow;
        // Separates a session without a payment from a stored payment without a flow, since
        // storedFlow is nullopt in both rows.
        bool storesPayment;
        std::string delay;
    };
    const std::vector<Row> rows{
        {"no stored payment", std::nullopt, false, "AFTER"},
        {"try again", PaymentFlow::TryAgain, true, "BEFORE"},
        {"decline", PaymentFlow::Decline, true, "AFTER"},
        {"success", PaymentFlow::Success, true, "AFTER"},
        {"no flow", std::nullopt, true, "AFTER"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Drops the previous row's payment; without this the first row's case could not be
        // repeated later in the table.
        session->clear();
        if (row.storesPayment) storePaymentWithFlow(row.storedFlow);
        // The last event is the start of polling, after the repository call and paymentCreated.
        EXPECT_EQ(attempt(savedCardSale()).back(),
                  "status run " + row.delay + " acs=https://shop.test/return method=none aps=false delegate=set");
    }
}

TEST_F(PayInteractorImplTest, AFailedPayCallIsReportedOnceAndStartsNoPolling) {
    const auto failure = std::make_shared<NetworkIsNotAvailableException>();
    // The delegate's text is expected to differ from the one given here, which shows that this
    // message is not passed on.
    repository->answer = ResponseError::network(failure, "ignored text");
    EXPECT_EQ(attempt(savedCardSale()),
              (Events{"repo savedCardSale(1,5,[],none)",
                      "delegate error NETWORK_IS_NOT_AVAILABLE Network is not available for http request"}));
}

TEST_F(PayInteractorImplTest, AnAlternativeMethodGoesStraightToPollingAndCannotBeResumedAsASale) {
    // No repository call or paymentCreated precedes the polling, and the method code travels in
    // the status run itself.
    EXPECT_EQ(attempt(std::make_shared<const ApsSaleRequest>("alipay")),
              Events{"status run AFTER acs=null method=alipay aps=true delegate=set"});
    // Neither this request nor a restore can be continued with customer fields, so the call ends
    // in an error callback instead of a sale.
    EXPECT_EQ(resume({fieldValue("zip", "1")}),
              Events{"delegate error PAYMENT_REQUEST_TYPE_NOT_EXIST Need specify concrete request type"});
}

TEST_F(PayInteractorImplTest, ARestoreFollowsTheStoredPaymentWithTheSameDelegate) {
    PaymentFields fields;
    fields.method = "card";
    fields.acs = std::make_shared<const Acs>("pareq", "https://acs.test", "md", "https://acs.test/term");
    // The fourth Acs string is the one expected as acs= in the status run, not the page address in
    // the second.
    session->setPayment(std::make_shared<Payment>(fields));
    EXPECT_EQ(attempt(std::make_shared<const PaymentRestoreRequest>()),
              Events{"status run AFTER acs=https://acs.test/term method=card aps=false delegate=set"});
    EXPECT_EQ(status->lastDelegate, delegate);
    EXPECT_EQ(resume({}), Events{"delegate error PAYMENT_REQUEST_TYPE_NOT_EXIST Need specify concrete request type"});

    // With the stored payment gone, a restore has nothing to follow and must report that without
    // starting to poll.
    session->clear();
    EXPECT_EQ(attempt(std::make_shared<const PaymentRestoreRequest>()),
              Events{"delegate error PAYMENT_NOT_FOUND Payment not received from init request"});
}

// The status use case forgets its current 3-D Secure page when it is cancelled, so every
// attempt must cancel it before anything else happens, whichever way the attempt goes.
TEST_F(PayInteractorImplTest, EveryAttemptFirstCancelsStatusPolling) {
    session->setPaymentMethods(
        {method("card", WalletSaveMode::AskCustomerBeforeSave, {field({.name = "zip", .isRequired = true})})});
    // Gives the restore request at the end of the list a payment to follow.
    storePaymentWithFlow(PaymentFlow::D3S);
    const std::vector<std::shared_ptr<const PayRequest>> requests{
        savedCardSale(),                                                                   // customer-field stop
        savedCardSale(Values{fieldValue("zip", "1")}),                                     // sale
        std::make_shared<const CardVerifyRequest>("1", testing::kGoodPan, testing::cardDate(1, 2030), "A",
                                                  std::nullopt),                           // no customer id
        std::make_shared<const ApsSaleRequest>("alipay"),                                  // payment page
        std::make_shared<const PaymentRestoreRequest>(),                                   // restore
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request->toString());
        attempt(request);
        // Ends the test before front() would be called on an empty log.
        ASSERT_FALSE(log->events.empty());
        // Reads the raw log, because the events returned by attempt have the cancels removed.
        EXPECT_EQ(log->events.front(), "status cancel");
        // A second event shows that the attempt went on to do something, so a run that merely
        // cancels does not pass.
        EXPECT_GT(log->events.size(), 1u);
    }
}

TEST_F(PayInteractorImplTest, WhatEndsAPayCallInFlightDecidesWhatStillArrives) {
    struct Row {
        std::string what;
        // Receives the fixture as an argument, so the table's lambdas need no captures.
        std::function<void(PayInteractorImplTest&)> meanwhile;
        Events after;
    };
    // After cancel or a new execute, the late answer of the first sale brings no event of its own;
    // the last row shows only the polling of the request that replaced it.
    const std::vector<Row> rows{
        {"nothing", [](PayInteractorImplTest&) {}, {kCreated, kPolling}},
        // The delegate is forgotten: polling starts, but reports to nobody.
        {"clear",
         [](PayInteractorImplTest& t) { t.pay->clear(); },
         {"status run AFTER acs=https://shop.test/return method=none aps=false delegate=none"}},
        {"cancel", [](PayInteractorImplTest& t) { t.pay->cancel(); }, {}},
        {"next execute",
         [](PayInteractorImplTest& t) { t.pay->execute(std::make_shared<const ApsSaleRequest>("alipay"), t.delegate); },
         {"status run AFTER acs=null method=alipay aps=true delegate=set"}},
    };
    repository->delayMillis = 1000;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The call is out but its answer is 1000 ms away, which leaves the gap in which the row's
        // action runs.
        EXPECT_EQ(attempt(savedCardSale()), Events{"repo savedCardSale(1,5,[],none)"});
        // Removes the repository call, so the comparison below covers only what follows the row's
        // action.
        log->events.clear();
        row.meanwhile(*this);
        // Moves the clock to the moment the delayed answer is due. In the rows that stop the sale,
        // this is where a leftover event would appear.
        clock.advance(1000);
        EXPECT_EQ(withoutCancels(), row.after);
    }
}

// A host may stop the payment from inside a callback: no polling follows, and nothing fails.
TEST_F(PayInteractorImplTest, AHostThatCancelsOnPaymentCreatedStartsNoPolling) {
    // The handler runs while the interactor is still reporting the created payment, so cancel is
    // called from within the interactor's own callback, before polling has begun.
    delegate->onEvent = [this](const std::string& event) {
        if (event == kCreated) pay->cancel();
    };
    // Declared outside the macro because EXPECT_NO_THROW wraps its statement in a block of its
    // own, and the result is needed afterwards.
    Events events;
    EXPECT_NO_THROW(events = attempt(savedCardSale()));
    EXPECT_EQ(events, (Events{"repo savedCardSale(1,5,[],none)", kCreated}));
}

}  // namespace
}  // namespace tazu::core
