#pragma once

#include <memory>

#include <boost/asio/any_io_executor.hpp>

namespace tazu::core {

// Where coroutines and their continuations run.
using Executor = boost::asio::any_io_executor;

class Clock;

// The runtime a session works on, injected so tests can run everything on one io_context with
// virtual time. "main" is the host's run loop (one io_context run on the host's main thread);
// every delegate call reaches the host there. "background" is a worker pool for work that must
// not hold up the main thread.
struct Runtime {
    Executor main;
    Executor background;
    std::shared_ptr<Clock> clock;

    // The host's main executor, the process-wide worker pool and the steady clock.
    static Runtime production(Executor main);
};

// The process-wide worker pool, started on first use.
Executor backgroundExecutor();

}  // namespace tazu::core
