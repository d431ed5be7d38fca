#include "bench/flow/FirstFrame.h"

#include <utility>

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include "tests/support/qt/FlowDriver.h"

namespace zelvo::bench {

FirstFrameWatch::FirstFrameWatch(QQuickWindow& window, mobileSDK_UI::SDKScreen screen, std::function<void()> atFrame)
    : atFrame_(std::move(atFrame)) {
    // The software scene graph renders on the GUI thread: the screen read at the swap is the one
    // the frame was drawn from.
    connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped, [this, &window, screen] {
        if (framed_ || zelvo::test::flowScreen(window) != screen) return;
        framed_ = true;
        atFrame_();
        if (onFramed_) onFramed_();
    });
}

FirstFrameWatch::~FirstFrameWatch() { QObject::disconnect(connection_); }

bool FirstFrameWatch::wait(int timeoutMs) {
    if (framed_) return true;
    QEventLoop loop;
    onFramed_ = [&loop] { loop.quit(); };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    onFramed_ = nullptr;
    return framed_;
}

}  // namespace zelvo::bench
