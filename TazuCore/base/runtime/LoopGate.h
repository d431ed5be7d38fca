#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include <boost/asio/post.hpp>

#include "TazuCore/base/runtime/Runtime.h"

namespace tazu::core {

// Lets an owner cut the path from its work on other threads to a host's main loop. Work hops to
// the loop only through post() while the gate is open; once close() has returned nothing of the
// owner's reaches the loop from another thread, so the host may destroy the loop right after.
class LoopGate {
public:
    // Posts `function` to `loop` unless the gate is closed; false when it is.
    template <typename Function>
    bool post(const Executor& loop, Function&& function) {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        boost::asio::post(loop, std::forward<Function>(function));
        return true;
    }

    // Waits for a post in progress on another thread, then refuses every later one.
    void close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }

private:
    std::mutex mutex_;
    bool closed_ = false;
};

// `main` with `gate` attached: the same loop, whose hops from other threads go through the gate.
Executor gatedLoop(Executor main, std::shared_ptr<LoopGate> gate);

}  // namespace tazu::core
