#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

namespace tazu::test {

// Runs one coroutine on `io` (in the calling thread, like the main loop) until it and every
// piece of work it started are done, and returns its value; its exception is rethrown.
template <typename T>
T runCoroutine(boost::asio::io_context& io, boost::asio::awaitable<T> coroutine,
               boost::asio::cancellation_slot slot = {}) {
    std::optional<T> value;
    std::exception_ptr failure;
    boost::asio::co_spawn(io, std::move(coroutine),
                          boost::asio::bind_cancellation_slot(slot, [&](std::exception_ptr e, T v) {
                              failure = e;
                              if (!e) value.emplace(std::move(v));
                          }));
    io.restart();
    io.run();
    if (failure) std::rethrow_exception(failure);
    return std::move(*value);
}

inline void runCoroutine(boost::asio::io_context& io, boost::asio::awaitable<void> coroutine,
                         boost::asio::cancellation_slot slot = {}) {
    std::exception_ptr failure;
    boost::asio::co_spawn(io, std::move(coroutine),
                          boost::asio::bind_cancellation_slot(slot, [&](std::exception_ptr e) { failure = e; }));
    io.restart();
    io.run();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tazu::test
