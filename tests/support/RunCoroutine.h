#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

namespace tazu::test {

// Runs handlers until `done`; a coroutine that waits for nothing the loop could ever deliver
// is a fault, reported rather than waited for.
inline void runUntil(boost::asio::io_context& io, const bool& done) {
    while (!done) {
        if (io.run_one() == 0 && !done) throw std::logic_error("the coroutine waits for work that never comes");
    }
}

// Keeps the value of `coroutine` in `*out`; values without a default constructor (which
// co_spawn's completion would need) come out this way too. (g++ 12 takes the allocation and
// release of its frame for a mismatched new/delete pair once it inlines them; the pair does
// match.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
template <typename T>
boost::asio::awaitable<void> storeResult(boost::asio::awaitable<T> coroutine, std::optional<T>* out) {
    T value = co_await std::move(coroutine);
    out->emplace(std::move(value));
}
#pragma GCC diagnostic pop

// Runs one coroutine on `io` in the calling thread, like the main loop, until it completes; its
// exception is rethrown. Work it left behind (a read loop) stays queued for the next run.
inline void runCoroutine(boost::asio::io_context& io, boost::asio::awaitable<void> coroutine,
                         boost::asio::cancellation_slot slot = {}) {
    std::exception_ptr failure;
    bool done = false;
    boost::asio::co_spawn(io, std::move(coroutine), boost::asio::bind_cancellation_slot(slot, [&](std::exception_ptr e) {
                              failure = e;
                              done = true;
                          }));
    io.restart();
    runUntil(io, done);
    if (failure) std::rethrow_exception(failure);
}

// The same for a coroutine with a value, which it returns.
template <typename T>
T runCoroutine(boost::asio::io_context& io, boost::asio::awaitable<T> coroutine,
               boost::asio::cancellation_slot slot = {}) {
    std::optional<T> value;
    runCoroutine(io, storeResult(std::move(coroutine), &value), slot);
    return std::move(*value);
}

}  // namespace tazu::test
