#include "bench/flow/FirstFrame.h"

#include <utility>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "mobileSDK_UI/root/RootState.h"
#include "tests/support/qt/FlowDriver.h"

namespace zelvo::bench {
namespace {

// Whether the navigation of the flow over `window` has `screen` made and shown. The flow's state
// reaches the screen a turn of the event loop before the navigation makes it, and a frame may be
// drawn in between.
bool showsScreen(const QQuickWindow& window, mobileSDK_UI::SDKScreen screen) {
    if (zelvo::test::flowScreen(window) != screen) return false;
    auto* container = zelvo::test::flowContainer(window);
    auto* navigation = container ? container->findChild<QQuickItem*>(QStringLiteral("screen")) : nullptr;
    const auto expected = mobileSDK_UI::name(screen);
    return navigation && navigation->property("item").value<QQuickItem*>() &&
           navigation->property("shownScreen").toString() ==
               QString::fromUtf8(expected.data(), static_cast<qsizetype>(expected.size()));
}

}  // namespace

FirstFrameWatch::FirstFrameWatch(QQuickWindow& window, mobileSDK_UI::SDKScreen screen, std::function<void()> atFrame)
    : atFrame_(std::move(atFrame)) {
    // The software scene graph renders on the GUI thread: the screen read at the swap is the one
    // the frame was drawn from.
    connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped, [this, &window, screen] {
        if (framed_ || !showsScreen(window, screen)) return;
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

bool answerScreensOnceShown(QQuickWindow& window, mobileSDK_UI::SDKScreen last, int timeoutMs) {
    QEventLoop loop;
    bool shown = false;
    zelvo::test::FlowAnswers answers;
    // Queued: at the swap the frame is still being finished; the answer comes after it, as a tap.
    const QMetaObject::Connection framed = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            auto* viewModel = zelvo::test::flowRootViewModel(window);
            if (!viewModel) {
                loop.quit();
                return;
            }
            const mobileSDK_UI::SDKScreen now = mobileSDK_UI::currentScreen(viewModel->state());
            if (!showsScreen(window, now)) return;
            if (now == last) {
                shown = true;
                loop.quit();
                return;
            }
            zelvo::test::answerFlowScreen(*viewModel, answers);
        },
        Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(framed);
    return shown;
}

bool waitQuietly(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    bool met = false;
    const QMetaObject::Connection idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (!met && done()) {
                met = true;
                loop.quit();
            }
        });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(idle);
    return met;
}

}  // namespace zelvo::bench
