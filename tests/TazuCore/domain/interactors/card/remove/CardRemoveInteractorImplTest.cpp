/*
 * Follows a card removal from execute to the session: the delegate hears that it starts, the
 * provider is asked, and a positive answer takes the account out of the saved accounts before
 * success is reported. The repository is a fake with queued answers, but the session store is
 * SessionRepositoryImpl over in-memory storage, so the tests read back the list that results.
 * Events, calls and stored ids are compared together, since a cancelled or refused removal must
 * leave the right trace in all three.
 */
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractorImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/customer/CustomerRepository.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/data/source/memory/session/SessionStoreSamples.h"
#include "tests/TazuCore/domain/interactors/ScriptedAnswers.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;
using Ids = std::vector<std::int64_t>;

class FakeCustomerRepository final : public CustomerRepository {
public:
    explicit FakeCustomerRepository(std::shared_ptr<Clock> clock) : answers(std::move(clock)) {}

    boost::asio::awaitable<Response<bool>> accountRemove(std::int64_t id) override {
        // Noted before the wait, so a removal cancelled while its answer is pending still shows up
        // as a call.
        calls.push_back(id);
        auto answer = co_await answers.next();
        co_return answer;
    }

    testing::ScriptedAnswers<bool> answers;
    Ids calls;
};

class RecordingRemoveDelegate : public CardRemoveDelegate {
public:
    void onStartingRemove() override { add("starting"); }
    void onSuccess(bool result) override { add(result ? "success true" : "success false"); }
    void onError(ErrorCode code, const std::string& message) override {
        add("error " + std::string(name(code)) + " " + message);
    }

    Events events;
    // What the host does on hearing an event, inside the callback.
    std::function<void(const std::string&)> onEvent;

private:
    void add(std::string event) {
        // Recorded before the hook runs, so the event on which a host cancels is itself in the
        // list.
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
};

struct CardRemoveInteractorImplTest : ::testing::Test {
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::shared_ptr<FakeCustomerRepository> repository = std::make_shared<FakeCustomerRepository>(rt.clock);
    std::shared_ptr<SessionRepository> store =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    std::shared_ptr<CardRemoveInteractorImpl> interactor =
        std::make_shared<CardRemoveInteractorImpl>(rt.runtime.background, rt.runtime.main, repository, store);
    std::shared_ptr<RecordingRemoveDelegate> delegate = std::make_shared<RecordingRemoveDelegate>();

    // Replaces the stored list. Ids may repeat, which one row uses to check that a removal drops
    // more than the first match.
    void storeAccounts(const Ids& ids) {
        SessionValues::SavedAccounts accounts;
        for (auto id : ids) accounts.push_back(testing::account(id));
        store->setSavedAccounts(std::move(accounts));
    }
    // Keeps the stored order, so a comparison also catches accounts that a removal has shuffled.
    Ids storedIds() const {
        Ids ids;
        for (const auto& account : *store->getSavedAccounts()) ids.push_back(account->id);
        return ids;
    }
    // Runs one removal to its end; the clock moves far beyond the delays of the queued answers.
    void remove(std::int64_t id) {
        interactor->execute(std::make_shared<const CardRemoveRequest>(id), delegate);
        clock.advance(10'000);
    }
};

TEST_F(CardRemoveInteractorImplTest, TheProviderAnswerDecidesWhetherTheCardLeavesTheSession) {
    struct Row {
        std::string name;
        Ids before;
        std::int64_t id;
        Response<bool> answer;
        Ids after;
        Events events;
    };
    std::vector<Row> rows;
    rows.push_back({"confirmed", {1, 2, 3}, 2, Response<bool>::success(true), {1, 3}, {"starting", "success true"}});
    rows.push_back({"refused", {1, 2, 3}, 2, Response<bool>::success(false), {1, 2, 3}, {"starting", "success false"}});
    // Both entries with id 2 go: {2, 1, 2, 3} becomes {1, 3}, with the rest in order.
    rows.push_back({"every account with the id goes", {2, 1, 2, 3}, 2, Response<bool>::success(true), {1, 3},
                    {"starting", "success true"}});
    // Success follows the provider's answer, not whether the list changed, so an id that is not
    // stored is still reported as true.
    rows.push_back({"unknown id", {1, 2, 3}, 9, Response<bool>::success(true), {1, 2, 3},
                    {"starting", "success true"}});
    rows.push_back({"empty list", {}, 2, Response<bool>::success(true), {}, {"starting", "success true"}});
    rows.push_back({"network failure",
                    {1, 2, 3},
                    2,
                    ResponseError::network(std::make_shared<NetworkIsNotAvailableException>(),
                                           "Network is not available for http request"),
                    {1, 2, 3},
                    {"starting", "error NETWORK_IS_NOT_AVAILABLE Network is not available for http request"}});
    rows.push_back({"the failure's own text is reported, not the answer's",
                    {1, 2, 3},
                    2,
                    ResponseError::network(std::make_shared<ServerApiException>("Card not found", nullptr), "other"),
                    {1, 2, 3},
                    {"starting", "error SERVER_API_ERROR Card not found"}});
    rows.push_back({"failure without a message",
                    {1, 2, 3},
                    2,
                    ResponseError::general(std::make_shared<IllegalStateException>()),
                    {1, 2, 3},
                    {"starting", "error ILLEGAL_STATE com.corvanel.tazu.core.base.exceptions.IllegalStateException"}});

    for (auto& row : rows) {
        storeAccounts(row.before);
        delegate->events.clear();
        repository->calls.clear();
        // The 100 ms hold the answer back, so the state between "starting" and the outcome can be
        // checked. runUntilIdle below goes up to that wait and advance(100) ends it.
        repository->answers.add(std::move(row.answer), 100);

        interactor->execute(std::make_shared<const CardRemoveRequest>(row.id), delegate);
        EXPECT_TRUE(delegate->events.empty()) << row.name << ": nothing before execute has returned";
        clock.runUntilIdle();
        EXPECT_EQ(delegate->events, Events{"starting"}) << row.name << ": announced before the call goes out";
        clock.advance(100);

        EXPECT_EQ(repository->calls, Ids{row.id}) << row.name;
        EXPECT_EQ(delegate->events, row.events) << row.name;
        EXPECT_EQ(storedIds(), row.after) << row.name;
    }
}

TEST_F(CardRemoveInteractorImplTest, ANonPositiveIdIsRefusedWithoutACall) {
    // Id 1 is accepted by other tests here, so 0 is the nearest refused value. The refusal comes
    // before the run, hence no "starting" either.
    for (std::int64_t id : {0, -1}) {
        storeAccounts({1, 2});
        delegate->events.clear();
        remove(id);
        EXPECT_EQ(delegate->events,
                  Events{"error ILLEGAL_ARGUMENTS com.corvanel.tazu.core.base.exceptions.IllegalArgumentException"})
            << id;
        EXPECT_TRUE(repository->calls.empty()) << id;
        EXPECT_EQ(storedIds(), (Ids{1, 2})) << id;
    }
}

TEST_F(CardRemoveInteractorImplTest, ASecondRemovalCancelsTheFirstSilently) {
    storeAccounts({1, 2, 3});
    repository->answers.add(Response<bool>::success(true), 1000);
    repository->answers.add(Response<bool>::success(true), 1000);

    interactor->execute(std::make_shared<const CardRemoveRequest>(1), delegate);
    // At 500 the first call is out but unanswered. The second is answered at 1500, by which time
    // the first would have been answered too, so card 1 staying in the list shows that its answer
    // was dropped.
    clock.advance(500);
    interactor->execute(std::make_shared<const CardRemoveRequest>(2), delegate);
    clock.advance(10'000);

    EXPECT_EQ(repository->calls, (Ids{1, 2}));
    EXPECT_EQ(delegate->events, (Events{"starting", "starting", "success true"}));
    EXPECT_EQ(storedIds(), (Ids{1, 3}));
}

TEST_F(CardRemoveInteractorImplTest, WithoutADelegateTheConfirmedCardStillLeaves) {
    storeAccounts({1, 2});
    repository->answers.add(Response<bool>::success(true));
    // The account leaves the list even though nobody listens, so the store update must not depend
    // on the callback.
    interactor->execute(std::make_shared<const CardRemoveRequest>(1), nullptr);
    clock.advance(10);
    EXPECT_EQ(storedIds(), Ids{2});
}

// A host may stop the removal from inside a callback; the run ends there without a word.
TEST_F(CardRemoveInteractorImplTest, AHostThatCancelsInACallbackHearsNothingMore) {
    struct Row {
        std::string cancelOn;
        Ids expectedCalls;
        Events expectedEvents;
        Ids expectedStored;
    };
    // Cancelling on "starting" ends the run before the repository is called, so both accounts
    // stay. On "success true" the list is already updated, so card 1 is gone although the run is
    // cancelled.
    const std::vector<Row> rows{
        {"starting", {}, {"starting"}, {1, 2}},
        {"success true", {1}, {"starting", "success true"}, {2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cancelOn);
        repository->calls.clear();
        delegate->events.clear();
        storeAccounts({1, 2});
        // In the "starting" row the repository is not called; an answer queued there would be left
        // over for the next row.
        if (!row.expectedCalls.empty()) repository->answers.add(Response<bool>::success(true));
        delegate->onEvent = [this, &row](const std::string& event) {
            if (event == row.cancelOn) interactor->cancel();
        };
        // Cancelling from inside a callback hits a run that is executing; the cancellation must
        // not come out of execute or the clock as an exception.
        EXPECT_NO_THROW(remove(1));
        EXPECT_EQ(repository->calls, row.expectedCalls);
        EXPECT_EQ(delegate->events, row.expectedEvents);
        EXPECT_EQ(storedIds(), row.expectedStored);
    }
}

}  // namespace
}  // namespace tazu::core
