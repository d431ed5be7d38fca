/*
 * Tests the use case requests first as plain values, through validate(), stored fields and text,
 * and then inside an interactor. There, execute() is given a request whose validate() is false;
 * the delegate must get an IllegalArguments error and the overridden run() must not be reached.
 * The probe interactors replace run() with a short coroutine that reports to the delegate through
 * the main dispatcher, and the virtual runtime works through what is queued when runUntilIdle() is
 * called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/interactors/analytics/error/ErrorEventRequest.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractor.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveRequest.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/domain/interactors/payment/restore/RestorePaymentRequest.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusRequest.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

TEST(UseCaseRequests, Validate) {
    struct Row {
        std::string what;
        // A function, so that validation happens inside the loop under the row's trace.
        std::function<bool()> validate;
        bool valid;
    };
    const auto paymentInfo = PaymentInfo::create(1, "p-1", 100, "EUR");
    // A card id is valid from 1 up to the largest 64-bit value; an init request needs its payment
    // info but neither recurrent info nor fields; an error event may be empty altogether.
    const std::vector<Row> rows{
        {"card removal of id 1", [] { return CardRemoveRequest(1).validate(); }, true},
        {"card removal of the largest id",
         [] { return CardRemoveRequest(std::numeric_limits<std::int64_t>::max()).validate(); }, true},
        {"card removal of id 0", [] { return CardRemoveRequest(0).validate(); }, false},
        {"card removal of a negative id", [] { return CardRemoveRequest(-3).validate(); }, false},
        {"init with a payment info", [&] { return InitRequest(paymentInfo, nullptr, {}).validate(); }, true},
        {"init without a payment info", [] { return InitRequest(nullptr, nullptr, {}).validate(); }, false},
        {"error event with nothing in it",
         [] {
             return ErrorEventRequest(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt)
                 .validate();
         },
         true},
        {"status polling without return address",
         [] { return PaymentStatusRequest(PaymentStatusDelayType::After, nullptr, std::nullopt, false).validate(); },
         true},
        {"payment restore", [] { return RestorePaymentRequest().validate(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.validate(), row.valid);
    }
}

TEST(UseCaseRequests, ConstructorArgumentsAreKeptUnchanged) {
    const auto paymentInfo = PaymentInfo::create(1, "p-1", 100, "EUR");
    const auto recurrent = std::make_shared<const RecurrentInfo>(true);
    // The first field has an empty name and value; it must stay in the list instead of being
    // filtered out.
    const InitRequest::AdditionalFields fields{std::make_shared<const CustomerFieldValue>("", ""),
                                               std::make_shared<const CustomerFieldValue>("a", "1")};
    const InitRequest init(paymentInfo, recurrent, fields);
    // Shared pointers compare by address, so this and the checks of recurrentInfo, the fields and
    // the return address ask for the very same objects, not equal copies.
    EXPECT_EQ(init.paymentInfo, paymentInfo);
    EXPECT_EQ(init.recurrentInfo, recurrent);
    EXPECT_EQ(init.additionalFields, fields);

    const auto returnUrl = std::make_shared<const AcsReturnUrl>("https://shop.example/return");
    const PaymentStatusRequest status(PaymentStatusDelayType::Before, returnUrl, "", true);
    EXPECT_EQ(status.delayType, PaymentStatusDelayType::Before);
    EXPECT_EQ(status.acsReturnUrl, returnUrl);
    // An empty code stays an empty text and does not become absent; in the text form below it
    // leaves nothing after the equals sign.
    EXPECT_EQ(status.paymentMethodCode, std::optional<std::string>(""));
    EXPECT_TRUE(status.isApsPage);
    EXPECT_EQ(status.toString(),
              "PaymentStatusRequest(delayType=BEFORE, acsReturnUrl=https://shop.example/return, paymentMethodCode=, "
              "isApsPage=true)");
}

TEST(UseCaseRequests, DelayTypeNamesInDeclarationOrder) {
    // Asserted first because the next lines index the array.
    ASSERT_EQ(kAllPaymentStatusDelayType.size(), 2u);
    EXPECT_EQ(name(kAllPaymentStatusDelayType[0]), "BEFORE");
    EXPECT_EQ(name(kAllPaymentStatusDelayType[1]), "AFTER");
}

// The frame refuses what the request's own check refuses, before the use case does anything.

struct RemoveEvents : CardRemoveDelegate {
    // Holds the callbacks as text in order of arrival, so one comparison covers which came, how
    // often and in what order.
    std::vector<std::string> events;
    void onStartingRemove() override { events.push_back("starting"); }
    void onSuccess(bool result) override { events.push_back(result ? "success true" : "success false"); }
    void onError(ErrorCode code, const std::string&) override { events.push_back("error " + std::string(name(code))); }
};

// Reports the start and nothing else, so a starting event shows that run() was entered.
class ProbeCardRemove : public CardRemoveInteractor {
public:
    using CardRemoveInteractor::CardRemoveInteractor;

protected:
    boost::asio::awaitable<void> run(RequestPtr, CallbackPtr callback) override {
        // Awaited, because the lambda captures callback by reference from this coroutine's frame,
        // which has to outlive it.
        co_await onMain(mainDispatcher(), [&] {
            if (callback) callback->onStartingRemove();
        });
    }
    void onError(const ThrowablePtr& exception) override { reportError(exception); }
};

TEST(UseCaseRequests, CardRemovalOfANonPositiveIdIsRefusedBeforeItStarts) {
    struct Row {
        std::int64_t id;
        std::vector<std::string> events;
    };
    // 0 is the highest refused id and 1 the first accepted one. The refused rows expect the error
    // alone; a starting event before it would mean that run() had begun.
    const std::vector<Row> rows{
        {0, {"error ILLEGAL_ARGUMENTS"}},
        {-1, {"error ILLEGAL_ARGUMENTS"}},
        {1, {"starting"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // A new runtime for each row, so no queued work or clock time carries over.
        testing::VirtualRuntime rt;
        auto interactor = std::make_shared<ProbeCardRemove>(rt.runtime.background, rt.runtime.main);
        auto delegate = std::make_shared<RemoveEvents>();
        interactor->execute(std::make_shared<const CardRemoveRequest>(row.id), delegate);
        rt.clock->runUntilIdle();
        EXPECT_EQ(delegate->events, row.events);
    }
}

struct InitErrors : InitDelegate {
    std::vector<ErrorCode> errors;
    int received = 0;
    void onInitReceived(PaymentMethods, SavedAccounts) override { ++received; }
    void onPaymentRestored(std::shared_ptr<Payment>) override {}
    void onError(ErrorCode code, const std::string&) override { errors.push_back(code); }
};

class ProbeInit : public InitInteractor {
public:
    using InitInteractor::InitInteractor;

protected:
    // Reads paymentInfo without a null check, so the null request in the test must be refused
    // before this point.
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) override {
        // A real run reads the payment info straight away.
        const auto projectId = request->paymentInfo->projectId;
        co_await onMain(mainDispatcher(), [&] {
            if (callback && projectId > 0) callback->onInitReceived({}, {});
        });
    }
    void onError(const ThrowablePtr& exception) override { reportError(exception); }
};

TEST(UseCaseRequests, InitWithoutPaymentInfoIsRefusedInsteadOfRun) {
    testing::VirtualRuntime rt;
    // One interactor serves both calls, which also shows that a refused request does not block the
    // next one.
    auto interactor = std::make_shared<ProbeInit>(rt.runtime.background, rt.runtime.main);
    auto delegate = std::make_shared<InitErrors>();
    interactor->execute(std::make_shared<const InitRequest>(nullptr, nullptr, InitRequest::AdditionalFields{}),
                        delegate);
    rt.clock->runUntilIdle();
    // The whole vector is compared, so a second error report would fail as well.
    EXPECT_EQ(delegate->errors, std::vector<ErrorCode>{ErrorCode::IllegalArguments});
    EXPECT_EQ(delegate->received, 0);

    interactor->execute(std::make_shared<const InitRequest>(PaymentInfo::create(1, "p", 1, "EUR"), nullptr,
                                                            InitRequest::AdditionalFields{}),
                        delegate);
    rt.clock->runUntilIdle();
    // Project id 1 passes the probe's check for a positive id, so a single onInitReceived arrives.
    EXPECT_EQ(delegate->received, 1);
}

}  // namespace
}  // namespace tazu::core
