/*
 * Drives ErrorEventInteractorImpl against a fake repository and checks that the request goes out
 * as an ErrorEvent and that the delegate hears the outcome. The fake notes what it was sent and
 * plays back answers queued beforehand, while the delegate writes its callbacks down as strings.
 * The fixture runs on a virtual runtime, so a test queues an answer, calls execute, moves the
 * clock and then compares. The last test uses a real thread pool to see on which thread the
 * callback arrives.
 */
#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractorImpl.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/analytics/AnalyticsRepository.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/interactors/ScriptedAnswers.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;

class FakeAnalyticsRepository final : public AnalyticsRepository {
public:
    explicit FakeAnalyticsRepository(std::shared_ptr<Clock> clock) : answers(std::move(clock)) {}

    boost::asio::awaitable<Response<Unit>> error(ErrorEvent event) override {
        // Noted before the wait, so sent keeps the order of the calls even when a later call is
        // answered first.
        sent.push_back(event);
        auto answer = co_await answers.next();
        co_return answer;
    }

    testing::ScriptedAnswers<Unit> answers;
    std::vector<ErrorEvent> sent;
};

class RecordingDelegate : public ErrorEventDelegate {
public:
    void onError(ErrorCode code, const std::string& message) override {
        events.push_back("error " + std::string(name(code)) + " " + message);
    }
    void onSuccess() override { events.push_back("success"); }

    Events events;
};

std::shared_ptr<const ErrorEventRequest> request(std::string exceptionName = "NullPointerException") {
    return std::make_shared<const ErrorEventRequest>("2.1.0", "iPhone", "iPhone15,2", "Apple", "210",
                                                     std::move(exceptionName), "index out of range", 627, "order_1",
                                                     "customer_9", "c2lnbmF0dXJl");
}

struct ErrorEventInteractorImplTest : ::testing::Test {
    // Members are initialised in the order they are declared: the repository needs the clock of
    // rt, and the interactor needs the repository.
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::shared_ptr<FakeAnalyticsRepository> repository = std::make_shared<FakeAnalyticsRepository>(rt.clock);
    ErrorEventInteractorImpl interactor{repository, rt.runtime.background};
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ErrorEventInteractorImplTest, SendsTheRequestAsTheEventAndReportsTheAnswer) {
    struct Row {
        std::string name;
        Response<Unit> answer;
        Events events;
    };
    std::vector<Row> rows;
    rows.push_back({"delivered", Response<Unit>::success({}), {"success"}});
    rows.push_back({"the failure's own text is reported, not the answer's",
                    ResponseError::network(std::make_shared<NetworkIsNotAvailableException>(), "other"),
                    {"error NETWORK_IS_NOT_AVAILABLE Network is not available for http request"}});
    // Made without a message, so the expected text is the exception's full class name.
    rows.push_back({"failure without a message", ResponseError::general(std::make_shared<IllegalStateException>()),
                    {"error ILLEGAL_STATE com.corvanel.tazu.core.base.exceptions.IllegalStateException"}});

    for (auto& row : rows) {
        // The rows share one fixture, so the records of the previous row go first; otherwise the
        // size check below would see 2 on the second row.
        delegate->events.clear();
        repository->sent.clear();
        repository->answers.add(std::move(row.answer));
        const auto sent = request();

        interactor.execute(sent, delegate);
        EXPECT_TRUE(delegate->events.empty()) << row.name << ": nothing before execute has returned";
        clock.runUntilIdle();

        EXPECT_EQ(delegate->events, row.events) << row.name;
        ASSERT_EQ(repository->sent.size(), 1u) << row.name;
        EXPECT_EQ(repository->sent[0], static_cast<const ErrorEvent&>(*sent)) << row.name;
    }
}

TEST_F(ErrorEventInteractorImplTest, EventsDoNotCancelEachOther) {
    // The delays cross: the first event is answered after 1000 ms and the second after 500, so the
    // failure is heard before the success. Had the second execute cancelled the first run,
    // "success" would be missing.
    repository->answers.add(Response<Unit>::success({}), 1000);
    repository->answers.add(ResponseError::general(std::make_shared<NetworkIsNotAvailableException>()), 500);

    interactor.execute(request("First"), delegate);
    interactor.execute(request("Second"), delegate);
    clock.advance(1000);

    ASSERT_EQ(repository->sent.size(), 2u);
    EXPECT_EQ(repository->sent[0].exceptionName, "First");
    EXPECT_EQ(repository->sent[1].exceptionName, "Second");
    EXPECT_EQ(delegate->events,
              (Events{"error NETWORK_IS_NOT_AVAILABLE Network is not available for http request", "success"}));
}

TEST_F(ErrorEventInteractorImplTest, WithoutADelegateTheEventIsStillSent) {
    repository->answers.add(Response<Unit>::success({}));
    interactor.execute(request(), nullptr);
    clock.runUntilIdle();
    EXPECT_EQ(repository->sent.size(), 1u);
}

TEST_F(ErrorEventInteractorImplTest, NoRequestIsRefusedAsAnIllegalArgument) {
    // No answer is queued because the repository must not be reached.
    interactor.execute(nullptr, delegate);
    clock.runUntilIdle();
    EXPECT_EQ(delegate->events,
              Events{"error ILLEGAL_ARGUMENTS com.corvanel.tazu.core.base.exceptions.IllegalArgumentException"});
    EXPECT_TRUE(repository->sent.empty());
}

// The delegate hears the outcome on a worker thread, not on the thread that called execute.
class ThreadDelegate : public ErrorEventDelegate {
public:
    // A promise takes one value, so a second callback would throw instead of passing unnoticed.
    void onError(ErrorCode, const std::string&) override { thread.set_value(std::this_thread::get_id()); }
    void onSuccess() override { thread.set_value(std::this_thread::get_id()); }

    std::promise<std::thread::id> thread;
};

TEST(ErrorEventInteractorImplThreads, TheOutcomeArrivesOnAWorkerThread) {
    boost::asio::thread_pool workers(1);
    // With one thread in the pool, the id found by this posted probe is the id that the callback
    // must show. The wait on the future keeps the captured promise in scope until the worker has
    // set it.
    const auto workerThread = [&] {
        std::promise<std::thread::id> id;
        boost::asio::post(workers, [&] { id.set_value(std::this_thread::get_id()); });
        return id.get_future().get();
    }();
    testing::VirtualRuntime rt;  // only for the repository's clock; its io_context never runs
    auto repository = std::make_shared<FakeAnalyticsRepository>(rt.clock);
    // Queued without a delay: nothing moves the virtual clock here, so an answer that had to wait
    // for it would not come.
    repository->answers.add(Response<Unit>::success({}));
    ErrorEventInteractorImpl interactor(repository, workers.get_executor());
    auto delegate = std::make_shared<ThreadDelegate>();
    auto reported = delegate->thread.get_future();

    interactor.execute(request(), delegate);

    EXPECT_EQ(reported.get(), workerThread);
    EXPECT_NE(workerThread, std::this_thread::get_id());
    // Joined while the interactor, repository and delegate still exist, so the worker is done with
    // them before they are destroyed.
    workers.join();
}

}  // namespace
}  // namespace tazu::core
