#include "mobileSDK_UI/components/FrameShown.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace mobileSDK_UI {

FrameShown::FrameShown(QObject* parent) : QObject(parent) {}

FrameShown::~FrameShown() {
    QObject::disconnect(sceneTaken_);
    QObject::disconnect(frameSwapped_);
}

void FrameShown::wait() {
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    if (!window) {
        // Nothing draws it: what would count from its frame counts from now.
        stop();
        Q_EMIT shown();
        return;
    }
    follow(window);
    change_ = change_ % 1'000'000 + 1;
    frames_->changed = change_;
    setWaiting(true);
    window->update();
}

void FrameShown::stop() {
    frames_->changed = 0;
    setWaiting(false);
}

void FrameShown::follow(QQuickWindow* window) {
    if (window == window_) return;
    QObject::disconnect(sceneTaken_);
    QObject::disconnect(frameSwapped_);
    window_ = window;
    // Both are emitted on the render thread where there is one: the scene is taken while the
    // application's thread waits, so a change made before it is in that frame and one made after
    // is not.
    sceneTaken_ = connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [frames = frames_] {
            if (const int change = frames->changed.exchange(0)) frames->taken = change;
        },
        Qt::DirectConnection);
    frameSwapped_ = connect(
        window, &QQuickWindow::frameSwapped, window,
        [frames = frames_, self = QPointer<FrameShown>(this)] {
            const int change = frames->taken.exchange(0);
            if (change == 0) return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, change] {
                    // Only the frame of the last change waited for counts.
                    if (!self || !self->waiting_ || self->change_ != change) return;
                    self->setWaiting(false);
                    Q_EMIT self->shown();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void FrameShown::setWaiting(bool waiting) {
    if (waiting_ == waiting) return;
    waiting_ = waiting;
    Q_EMIT waitingChanged();
}

}  // namespace mobileSDK_UI
