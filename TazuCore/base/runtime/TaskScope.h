#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/exceptions/Throwable.h"
#include "TazuCore/base/runtime/Runtime.h"

namespace tazu::core {

namespace detail {
struct JobState;
}

// Handle on one coroutine launched in a TaskScope. Copies share the job.
class Job {
public:
    Job() = default;

    // Thread-safe. The job ends at its next suspension point; a delegate call made through
    // runOn/onMain after this returns is skipped. Nothing is reported for a cancelled job.
    void cancel() const;
    bool isCancelled() const;
    bool isCompleted() const;
    // Launched, not cancelled and not completed.
    bool isActive() const;
    explicit operator bool() const { return state_ != nullptr; }

private:
    friend class TaskScope;
    explicit Job(std::shared_ptr<detail::JobState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::JobState> state_;
};

// Owns the coroutines of one use-case run. Each job runs on its own strand of the chosen
// executor and starts after launch() has returned. cancel() cancels every job launched so far;
// a job launched into a cancelled scope never runs. A failure that escapes a job (other than a
// cancellation) reaches the error handler on the scope's executor, unless the job was cancelled
// meanwhile. Dropping the scope does not cancel its jobs.
class TaskScope {
public:
    using ErrorHandler = std::function<void(const ThrowablePtr&)>;
    using Body = std::function<boost::asio::awaitable<void>()>;

    static std::shared_ptr<TaskScope> create(Executor executor, ErrorHandler handler = {});

    // The body is kept alive until its coroutine has finished, so a lambda's captures may be
    // used across suspensions.
    Job launch(Body body);
    Job launch(const Executor& executor, Body body);

    void cancel();
    bool isCancelled() const { return cancelled_.load(); }
    const Executor& executor() const { return executor_; }

private:
    TaskScope(Executor executor, ErrorHandler handler);

    Executor executor_;
    ErrorHandler handler_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::vector<std::weak_ptr<detail::JobState>> jobs_;
};

}  // namespace tazu::core
