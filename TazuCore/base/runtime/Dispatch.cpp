#include "TazuCore/base/runtime/Dispatch.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/execution/context.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/JobExecutor.h"

namespace tazu::core {
namespace {

[[noreturn]] void throwCancelled() {
    throw boost::system::system_error(boost::asio::error::operation_aborted);
}

boost::asio::awaitable<bool> callerIsActive() {
    auto state = co_await boost::asio::this_coro::cancellation_state;
    if (state.cancelled() != boost::asio::cancellation_type::none) co_return false;
    auto token = detail::jobTokenOf(co_await boost::asio::this_coro::executor);
    co_return !(token && token->cancelled.load());
}

std::exception_ptr cancelledFailure() {
    return std::make_exception_ptr(boost::system::system_error(boost::asio::error::operation_aborted));
}

// One call made on another executor for a waiting coroutine. While the call has not started the
// caller may give the hop up: its job was cancelled, or the target is a loop whose gate is
// closed. A caller on the worker pool so never waits on a main loop that no longer runs, and
// holds nothing of that loop once it has been let go. The hop resumes the caller exactly once,
// on the caller's own executor.
template <typename Handler>
class Hop : public std::enable_shared_from_this<Hop<Handler>> {
public:
    Hop(Handler handler, std::shared_ptr<detail::JobToken> token, const std::function<void()>* call)
        : slot_(boost::asio::get_associated_cancellation_slot(handler)),
          // The caller's loop keeps running while its coroutine waits here.
          work_(boost::asio::prefer(boost::asio::get_associated_executor(handler),
                                    boost::asio::execution::outstanding_work.tracked)),
          handler_(std::move(handler)),
          token_(std::move(token)),
          call_(call) {}

    void start(const Executor& target) {
        // Held weakly there: a hop whose target loop is destroyed before it ran goes with the
        // loop's queue and takes the waiting caller with it, as any pending operation does.
        if (slot_.is_connected()) {
            slot_.assign([weak = this->weak_from_this()](boost::asio::cancellation_type type) {
                auto self = weak.lock();
                if (self && type != boost::asio::cancellation_type::none) self->finish(Stage::Waiting, cancelledFailure());
            });
        }
        const bool callerElsewhere = &boost::asio::query(target, boost::asio::execution::context) !=
                                     &boost::asio::query(work_, boost::asio::execution::context);
        if (!detail::postUnlessClosed(target, Runner(this->shared_from_this(), callerElsewhere))) {
            finish(Stage::Waiting, cancelledFailure());
        }
    }

private:
    enum class Stage { Waiting, Calling, Over };

    // What waits in the target's queue. Dropped unrun (its loop was destroyed), it hands a caller
    // on another loop back as cancelled, so that the caller ends there and not on the thread that
    // destroys the loop; a caller on the same loop goes with that loop's queue.
    class Runner {
    public:
        Runner(std::shared_ptr<Hop> hop, bool callerElsewhere) : hop_(std::move(hop)), callerElsewhere_(callerElsewhere) {}
        Runner(Runner&& other) noexcept
            : hop_(std::exchange(other.hop_, nullptr)), callerElsewhere_(other.callerElsewhere_) {}
        Runner(const Runner&) = delete;
        Runner& operator=(const Runner&) = delete;
        Runner& operator=(Runner&&) = delete;
        ~Runner() {
            if (hop_ && callerElsewhere_) hop_->finish(Stage::Waiting, cancelledFailure());
        }

        void operator()() { std::exchange(hop_, nullptr)->run(); }

    private:
        std::shared_ptr<Hop> hop_;
        bool callerElsewhere_;
    };

    // On the target executor. The job is checked right before the call, so a job cancelled from
    // there never makes a call afterwards.
    void run() {
        {
            std::lock_guard lock(mutex_);
            if (stage_ != Stage::Waiting) return;
            stage_ = Stage::Calling;
        }
        std::exception_ptr failure;
        if (token_ && token_->cancelled.load()) {
            failure = cancelledFailure();
        } else {
            try {
                (*call_)();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        finish(Stage::Calling, std::move(failure));
    }

    // Resumes the caller when the hop is still at `from`. The slot is cleared on the caller's
    // executor, where its cancellation is emitted, and the work guard ends there too.
    void finish(Stage from, std::exception_ptr failure) {
        std::optional<Handler> handler;
        Executor work;
        {
            std::lock_guard lock(mutex_);
            if (stage_ != from) return;
            stage_ = Stage::Over;
            handler.emplace(std::move(*handler_));
            handler_.reset();
            std::swap(work, work_);
        }
        boost::asio::post(work, [slot = slot_, handler = std::move(*handler), work, failure]() mutable {
            if (slot.is_connected()) slot.clear();
            std::move(handler)(failure);
            work = Executor();
        });
    }

    std::mutex mutex_;
    Stage stage_ = Stage::Waiting;
    boost::asio::cancellation_slot slot_;
    Executor work_;
    std::optional<Handler> handler_;
    std::shared_ptr<detail::JobToken> token_;
    const std::function<void()>* call_;  // lives in the caller's frame while the hop waits
};

}  // namespace

boost::asio::awaitable<void> runOn(Executor executor, std::function<void()> call) {
    // Kept out of the if: g++ 12 miscompiles a co_await in a condition whose branch throws.
    const bool active = co_await callerIsActive();
    if (!active) throwCancelled();
    auto token = detail::jobTokenOf(co_await boost::asio::this_coro::executor);
    co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void(std::exception_ptr)>(
        [&](auto handler) {
            using Handler = decltype(handler);
            std::make_shared<Hop<Handler>>(std::move(handler), std::move(token), &call)->start(executor);
        },
        boost::asio::use_awaitable);
    // A job cancelled during the call ends here, before the caller's next step.
    co_await ensureActive();
}

boost::asio::awaitable<void> ensureActive() {
    const bool active = co_await callerIsActive();
    if (!active) throwCancelled();
}

boost::asio::awaitable<bool> isActive() { co_return co_await callerIsActive(); }

boost::asio::awaitable<bool> withTimeLimit(Clock& clock, std::int64_t millis,
                                           std::function<boost::asio::awaitable<void>()> body) {
    namespace asio = boost::asio;
    auto executor = co_await asio::this_coro::executor;
    auto [order, bodyFailure, sleepFailure] =
        co_await asio::experimental::make_parallel_group(asio::co_spawn(executor, body(), asio::deferred),
                                                         asio::co_spawn(executor, clock.sleep(millis), asio::deferred))
            .async_wait(asio::experimental::wait_for_one(), asio::use_awaitable);
    if (order[0] == 0) {
        if (bodyFailure) std::rethrow_exception(bodyFailure);
        co_return true;
    }
    if (sleepFailure) std::rethrow_exception(sleepFailure);
    co_return false;
}

Executor gatedLoop(Executor main, std::shared_ptr<LoopGate> gate) {
    return detail::GatedExecutor(std::move(main), std::move(gate));
}

std::shared_ptr<LoopGate> loopGateOf(const Executor& executor) {
    if (const auto* gated = executor.target<detail::GatedExecutor>()) return gated->tag();
    if (const auto* tagged = executor.target<detail::TaggedExecutor>()) {
        const auto& loop = tagged->inner().get_inner_executor();
        if (const auto* gated = loop.target<detail::GatedExecutor>()) return gated->tag();
    }
    return nullptr;
}

bool isCancellation(const std::exception_ptr& failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const boost::system::system_error& error) {
        return error.code() == boost::asio::error::operation_aborted;
    } catch (...) {
        return false;
    }
}

ThrowablePtr throwableFrom(const std::exception_ptr& failure) {
    if (!failure || isCancellation(failure)) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const ThrowableError& error) {
        if (error.throwable()) return error.throwable();
    } catch (...) {
    }
    return std::make_shared<Exception>();
}

}  // namespace tazu::core
