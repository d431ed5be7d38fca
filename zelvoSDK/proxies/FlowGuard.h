#pragma once

#include <functional>
#include <memory>

#include "TazuCore/base/runtime/Runtime.h"

namespace tazu::core {
class TAZUCoreSession;
}

namespace zelvoSDK {

// What a delegate proxy keeps of its flow: the session, weakly, and the main loop the core calls
// back on. A core callback must not end with the session destroyed under it, so the proxies
// deliver inside during() and hand every ending (a failure, a cancellation) to the loop.
class FlowGuard {
public:
    FlowGuard(std::weak_ptr<tazu::core::TAZUCoreSession> session, tazu::core::Executor main)
        : session_(std::move(session)), main_(std::move(main)) {}

    // Runs `call` with the session kept alive; should the call drop every other reference, the
    // last one goes from the main loop after the core's callback has returned.
    void during(const std::function<void()>& call) const;
    // Runs `work` from the main loop, later, with the session (if still there) kept alive until
    // it is done.
    void post(std::function<void()> work) const;

private:
    std::weak_ptr<tazu::core::TAZUCoreSession> session_;
    tazu::core::Executor main_;
};

}  // namespace zelvoSDK
