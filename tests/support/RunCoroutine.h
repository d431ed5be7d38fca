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

// Runs one coroutine on `io` in the calling thread, like the main loop, until it completes, and
// returns its value; its exception is rethrown. Work it left behind (a read loop) stays queued
// for the next run.
template <typename T>
T runCoroutine(boost::asio::io_context& io, boost::asio::awaitable<T> coroutine,
               boost::asio::cancellation_slot slot = {}) {
    std::optional<T> value;
    std::exception_ptr failure;
    bool done = false;
    boost::asio::co_spawn(io, std::move(coroutine),
                          boost::asio::bind_cancellation_slot(slot, [&](std::exception_ptr e, T v) {
                              failure = e;
                              if (!e) value.emplace(std::move(v));
                              done = true;
                          }));
    io.restart();
    runUntil(io, done);
    if (failure) std::rethrow_exception(failure);
    return std::move(*value);
}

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

}  // namespace tazu::test
