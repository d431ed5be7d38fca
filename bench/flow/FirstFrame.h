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

}  // namespace zelvo::bench
