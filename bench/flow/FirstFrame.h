#pragma once

#include <functional>

#include <QObject>

#include "mobileSDK_UI/root/SDKScreen.h"

class QQuickWindow;

namespace zelvo::bench {

// Watches `window` for the first frame it swaps while the flow shown over it shows `screen`, and
// calls `atFrame` right at that swap. It listens to the window's own signal from the moment it
// is made, so whatever runs the flow meanwhile (a driver that polls, say) adds nothing to the
// time taken at the frame.
class FirstFrameWatch {
public:
    FirstFrameWatch(QQuickWindow& window, mobileSDK_UI::SDKScreen screen, std::function<void()> atFrame);
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    // Runs a plain event loop until that frame has been swapped; false when `timeoutMs` passed
    // first.
    bool wait(int timeoutMs);

private:
    QMetaObject::Connection connection_;
    std::function<void()> atFrame_;
    std::function<void()> onFramed_;
    bool framed_ = false;
};

// Answers each screen of the flow shown over `window` as the tests' driver does
// (zelvo::test::answerFlowScreen), each once the window has swapped a frame that shows it, as a
// customer answers what they see, until it shows `last`: true then; false when the flow ended first
// or `timeoutMs` passed. Nothing of its own runs in between (it follows the window's frames in a
// plain event loop, with no polling), so what a benchmark counts meanwhile is the flow's work, and
// every screen is built and drawn as the customer meets it.
bool answerScreensOnceShown(QQuickWindow& window, mobileSDK_UI::SDKScreen last, int timeoutMs);

// Runs a plain event loop until `done`, checked each time the loop has handled the events it had
// and is about to wait for more; false when `timeoutMs` passed first.
bool waitQuietly(const std::function<bool()>& done, int timeoutMs);

}  // namespace zelvo::bench
