/*
 * Keeps virtual time as a number beside a list of sleeping coroutines, both in a State guarded by
 * one mutex. sleep() turns the waiting coroutine's completion handler into a Wake and stores it
 * with a deadline; advance() takes due sleepers one at a time, moves time to each deadline, calls
 * the Wake and runs the io_context until idle. Cancellation removes the sleeper and calls the same
 * Wake with operation_aborted, so whichever side takes a sleeper out resumes it. Sleeps refer to
 * State weakly, because State itself owns the suspended coroutines.
 */
#include "TazuCore/base/runtime/FakeClock.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

#include "TazuCore/utils/Duration.h"

namespace tazu::core {

namespace {

// Resumes one sleeping coroutine, on its own executor, with the given outcome. Made while the
// concrete completion handler is known; callable once.
using Wake = std::function<void(boost::system::error_code)>;

template <typename Handler>
Wake makeWake(Handler handler) {
    // Slot and executor are read before the handler is moved from.
    auto slot = boost::asio::get_associated_cancellation_slot(handler);
    auto executor = boost::asio::get_associated_executor(handler);
    // std::function needs a copyable target, while the handler can only be moved, so the copies
    // share one holder.
    auto held = std::make_shared<std::optional<Handler>>(std::move(handler));
    return [slot, executor, held](boost::system::error_code error) {
        if (!*held) return;
        boost::asio::post(executor, [slot, held, error]() mutable {
            // Freed here, on the coroutine's executor: the wake may come from the slot's own
            // handler, and the slot must be empty before the coroutine installs its next one.
            if (slot.is_connected()) slot.clear();
            // Two wakes may both have been posted before either ran; the first empties the holder
            // and the second stops here.
            if (!*held) return;
            Handler handler = std::move(**held);
            held->reset();
            std::move(handler)(error);
        });
    };
}

}  // namespace

struct FakeClock::State {
    struct Sleeper {
        std::int64_t deadline;
        // Breaks ties between equal deadlines and identifies the sleeper for its cancellation
        // handler.
        std::uint64_t order;
        Wake wake;
    };

    explicit State(boost::asio::io_context& io, std::int64_t start) : io(io), now(start) {}

    boost::asio::io_context& io;
    mutable std::mutex mutex;
    std::int64_t now;
    std::uint64_t nextOrder = 0;
    std::vector<Sleeper> sleepers;

    // Removes and returns the sleeper due first at or before `limit`.
    std::optional<Sleeper> takeDue(std::int64_t limit) {
        std::lock_guard lock(mutex);
        auto due = std::min_element(sleepers.begin(), sleepers.end(), [](const Sleeper& a, const Sleeper& b) {
            return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
        });
        if (due == sleepers.end() || due->deadline > limit) return std::nullopt;
        Sleeper taken = std::move(*due);
        sleepers.erase(due);
        // The woken coroutine sees its own deadline as now(), so its next sleep counts from there
        // and not from the end of the advance.
        now = std::max(now, taken.deadline);
        return taken;
    }
};

namespace {

// Caps an overflowing sum at the largest value, which fits because callers pass a clamped wait as
// b.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::numeric_limits<std::int64_t>::max();
    return sum;
}

}  // namespace

FakeClock::FakeClock(boost::asio::io_context& io, std::int64_t startMillis)
    : state_(std::make_shared<State>(io, startMillis)) {}

FakeClock::~FakeClock() {
    // Pending sleepers hold suspended coroutines; destroying them destroys those coroutines.
    std::vector<State::Sleeper> pending;
    {
        std::lock_guard lock(state_->mutex);
        pending.swap(state_->sleepers);
    }
    // Destroyed after the lock is released: destructors in those coroutines may call back into
    // this clock, and the mutex is not recursive.
    pending.clear();
}

std::int64_t FakeClock::now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

boost::asio::awaitable<void> FakeClock::sleep(std::int64_t millis) {
    std::weak_ptr<State> weakState = state_;
    const std::int64_t wait = clampWait(millis);
    auto initiation = [weakState, wait](auto handler) {
        auto slot = boost::asio::get_associated_cancellation_slot(handler);
        Wake wake = makeWake(std::move(handler));
        auto state = weakState.lock();
        if (!state) return;
        if (wait == 0) {
            // Even a zero wait goes through the posted wake, so the coroutine suspends once and
            // never becomes a stored sleeper.
            wake({});
            return;
        }
        std::lock_guard lock(state->mutex);
        const std::uint64_t order = state->nextOrder++;
        if (slot.is_connected()) {
            slot.assign([weakState, order](boost::asio::cancellation_type) {
                auto state = weakState.lock();
                if (!state) return;
                Wake cancelled;
                {
                    std::lock_guard lock(state->mutex);
                    // Looked up by order because positions in the vector shift as other sleepers
                    // leave. If it is gone, the normal wake has already taken it and stands.
                    auto it = std::find_if(state->sleepers.begin(), state->sleepers.end(),
                                           [order](const State::Sleeper& s) { return s.order == order; });
                    if (it == state->sleepers.end()) return;
                    cancelled = std::move(it->wake);
                    state->sleepers.erase(it);
                }
                cancelled(boost::asio::error::operation_aborted);
            });
        }
        state->sleepers.push_back({saturatingAdd(state->now, wait), order, std::move(wake)});
    };
    co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void(boost::system::error_code)>(
        std::move(initiation), boost::asio::use_awaitable);
}

void FakeClock::runUntilIdle() {
    auto& io = state_->io;
    for (;;) {
        // An io_context that ran out of work is stopped, and poll() would return 0 at once without
        // this restart.
        io.restart();
        if (io.poll() == 0) break;
    }
}

// With a coroutine that sleeps 30 in a loop from time 0, advance(100) wakes it at 30, 60 and 90,
// then sets time to 100 and leaves it waiting for 120.
void FakeClock::advance(std::int64_t millis) {
    const std::int64_t target = saturatingAdd(now(), clampWait(millis));
    // Lets coroutines that are ready register their sleeps at the current time before it moves.
    runUntilIdle();
    while (auto sleeper = state_->takeDue(target)) {
        sleeper->wake({});
        runUntilIdle();
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->now = std::max(state_->now, target);
    }
    runUntilIdle();
}

bool FakeClock::advanceToNextDeadline() {
    // Counts registered sleepers alone: a spawned coroutine that has not run yet is not seen, so
    // runUntilIdle() has to come first for it.
    auto next = nextDeadline();
    if (!next) return false;
    advance(*next - now());
    return true;
}

std::size_t FakeClock::sleeperCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->sleepers.size();
}

std::optional<std::int64_t> FakeClock::nextDeadline() const {
    std::lock_guard lock(state_->mutex);
    if (state_->sleepers.empty()) return std::nullopt;
    return std::min_element(state_->sleepers.begin(), state_->sleepers.end(),
                            [](const State::Sleeper& a, const State::Sleeper& b) { return a.deadline < b.deadline; })
        ->deadline;
}

}  // namespace tazu::core
