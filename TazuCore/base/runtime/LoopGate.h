#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/asio/post.hpp>

#include "TazuCore/base/runtime/Runtime.h"

namespace tazu::core {

// Lets an owner cut the path from its work on other threads to a host's main loop. Work hops to
// the loop only through post() while the gate is open; once close() has returned nothing of the
// owner's reaches the loop from another thread, so the host may destroy the loop right after.
class LoopGate {
public:
    using CloseHook = std::function<void()>;

    // Posts `function` to `loop` unless the gate is closed; false when it is.
    template <typename Function>
    bool post(const Executor& loop, Function&& function) {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        boost::asio::post(loop, std::forward<Function>(function));
        return true;
    }

    // For work that holds on to the loop while it waits on another thread (a transfer on the
    // wire): `hook` runs inside close(), on the closing thread while the loop still exists, so
    // the work can hand its caller back and let go of the loop there. Returns the hook's id, or
    // 0 (and keeps nothing) when the gate is already closed.
    std::uint64_t onClose(CloseHook hook) {
        std::lock_guard lock(mutex_);
        if (closed_) return 0;
        hooks_.emplace_back(nextHookId_, std::move(hook));
        return nextHookId_++;
    }

    // Forgets a hook whose work ended on its own; one that is running or has run is left be.
    void removeCloseHook(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
    }

    // Waits for a post in progress on another thread, refuses every later one, then runs the
    // close hooks.
    void close() {
        std::vector<std::pair<std::uint64_t, CloseHook>> hooks;
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            hooks.swap(hooks_);
        }
        for (auto& entry : hooks) entry.second();
    }

private:
    std::mutex mutex_;
    bool closed_ = false;
    std::uint64_t nextHookId_ = 1;
    std::vector<std::pair<std::uint64_t, CloseHook>> hooks_;
};

// `main` with `gate` attached: the same loop, whose hops from other threads go through the gate.
Executor gatedLoop(Executor main, std::shared_ptr<LoopGate> gate);

// The gate of the loop that `executor` runs work on, directly or through a job's strand; null
// for an executor without one (the worker pool, a loop outside any session).
std::shared_ptr<LoopGate> loopGateOf(const Executor& executor);

}  // namespace tazu::core
