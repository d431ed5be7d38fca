/*
 * Runs posted handlers on the GUI thread as Qt events, while a second thread does nothing but wait
 * for timers.
 */
#include "Platform/qt/QtMainExecutor.h"

namespace platform {

// The work guard is built before the thread starts, so run() does not return while no timer is
// pending.
QtMainContext::QtMainContext()
    : keepTimersRunning_(boost::asio::make_work_guard(timers_)),
      timerThread_([this] { timers_.run(); }),
      receiver_(std::make_unique<Receiver>()) {}

QtMainContext::~QtMainContext() {
    keepTimersRunning_.reset();
    timers_.stop();
    // Joined before the receiver goes, so the timer thread cannot post to it during deletion.
    timerThread_.join();
    // Deleting the receiver removes the events still queued for it, unrun.
    receiver_.reset();
}

bool QtMainContext::Receiver::event(QEvent* event) {
    if (event->type() != HandlerEvent::eventType()) {
        return QObject::event(event);
    }
    static_cast<HandlerEvent*>(event)->run();
    return true;
}

QEvent::Type QtMainContext::HandlerEvent::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace platform
