#include "TazuCore/base/runtime/TaskScope.h"

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/base/runtime/JobExecutor.h"

namespace tazu::core {
namespace detail {

struct JobState {
    JobState(const Executor& executor, TaskScope::Body body, Executor scopeExecutor, TaskScope::ErrorHandler handler)
        : token(std::make_shared<JobToken>()),
          strand(executor),
          body(std::move(body)),
          scopeExecutor(std::move(scopeExecutor)),
          handler(std::move(handler)) {}

    std::shared_ptr<JobToken> token;
    JobStrand strand;
    boost::asio::cancellation_signal signal;  // touched only on the strand
    TaskScope::Body body;
    Executor scopeExecutor;
    TaskScope::ErrorHandler handler;
    std::atomic<bool> launched{false};  // launch() has returned
};

}  // namespace detail

namespace {

boost::asio::awaitable<void> runJob(std::shared_ptr<detail::JobState> job) {
    // co_spawn runs a coroutine at once when launch() is called on a thread that is running the
    // job's executor (a job launched from another job on main). The job must not start before
    // launch() has returned and its caller holds the Job, so then it yields once.
    if (!job->launched.load()) co_await boost::asio::post(boost::asio::use_awaitable);
    std::exception_ptr failure;
    if (!job->token->cancelled.load()) {
        try {
            co_await job->body();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // A cancelled coroutine would fail its very next await, including asio's own hand-back of
    // the completion; the job is over, so its cancellation state is no longer needed.
    co_await boost::asio::this_coro::reset_cancellation_state();
    // Completed before the body's captures go: dropping them may destroy an owner that cancels
    // this very job, and a completed job ignores that.
    job->token->completed.store(true);
    job->body = nullptr;
    if (!failure || isCancellation(failure) || !job->handler) co_return;
    // A scope on a main loop whose owner has gone hears nothing more.
    detail::postUnlessClosed(job->scopeExecutor,
                             [token = job->token, handler = job->handler, throwable = throwableFrom(failure)] {
                                 if (!token->cancelled.load()) handler(throwable);
                             });
}

}  // namespace

void Job::cancel() const {
    if (!state_ || state_->token->cancelled.exchange(true)) return;
    boost::asio::dispatch(state_->strand, [state = state_] {
        if (!state->token->completed.load()) state->signal.emit(boost::asio::cancellation_type::all);
    });
}

bool Job::isCancelled() const { return state_ && state_->token->cancelled.load(); }

bool Job::isCompleted() const { return !state_ || state_->token->completed.load(); }

bool Job::isActive() const { return state_ && !state_->token->cancelled.load() && !state_->token->completed.load(); }

std::shared_ptr<TaskScope> TaskScope::create(Executor executor, ErrorHandler handler) {
    return std::shared_ptr<TaskScope>(new TaskScope(std::move(executor), std::move(handler)));
}

TaskScope::TaskScope(Executor executor, ErrorHandler handler)
    : executor_(std::move(executor)), handler_(std::move(handler)) {}

Job TaskScope::launch(Body body) { return launch(executor_, std::move(body)); }

Job TaskScope::launch(const Executor& executor, Body body) {
    auto state = std::make_shared<detail::JobState>(executor, std::move(body), executor_, handler_);
    {
        std::lock_guard lock(mutex_);
        if (cancelled_.load()) {
            state->token->cancelled.store(true);
            state->token->completed.store(true);
            state->body = nullptr;
            return Job(state);
        }
        std::erase_if(jobs_, [](const std::weak_ptr<detail::JobState>& weak) {
            auto job = weak.lock();
            return !job || job->token->completed.load();
        });
        jobs_.push_back(state);
    }
    Executor tagged = detail::TaggedExecutor(state->strand, state->token);
    // The completion keeps the job's state (and so its signal, which asio's cancellation
    // handler lives in) alive until the coroutine frames are gone.
    boost::asio::co_spawn(tagged, runJob(state),
                          boost::asio::bind_cancellation_slot(state->signal.slot(), [state](std::exception_ptr) {}));
    state->launched.store(true);
    return Job(state);
}

void TaskScope::cancel() {
    std::vector<std::shared_ptr<detail::JobState>> running;
    {
        std::lock_guard lock(mutex_);
        cancelled_.store(true);
        for (const auto& weak : jobs_) {
            if (auto job = weak.lock()) running.push_back(std::move(job));
        }
        jobs_.clear();
    }
    for (auto& job : running) Job(std::move(job)).cancel();
}

}  // namespace tazu::core
