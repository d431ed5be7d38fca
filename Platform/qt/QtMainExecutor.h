#pragma once

#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <boost/asio/execution.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace platform {

class QtMainExecutor;

// The application's main run loop when the host is a Qt application: work posted to its
// executor runs on the GUI thread, inside Qt's event loop, so callbacks, view-model writes and
// QML all share one thread and need no lock.
//
// Asio timers need a reactor that someone runs; Qt's loop is not one. The context therefore
// keeps a small io_context on a thread of its own that only waits for timers: when one
// expires, its completion is handed to the waiting coroutine's executor, which is this one, so
// the coroutine still resumes on the GUI thread.
//
// Create it on the GUI thread after the application object, and destroy it before the
// application object. Work still queued when it goes is dropped, never run.
class QtMainContext {
public:
    QtMainContext();
    ~QtMainContext();
    QtMainContext(const QtMainContext&) = delete;
    QtMainContext& operator=(const QtMainContext&) = delete;

    QtMainExecutor executor() noexcept;

private:
    friend class QtMainExecutor;

    // Lives on the GUI thread and runs each posted handler as its event arrives.
    class Receiver final : public QObject {
    public:
        bool event(QEvent* event) override;
    };

    // A handler travelling through Qt's event queue.
    class HandlerEvent : public QEvent {
    public:
        HandlerEvent() : QEvent(eventType()) {}
        virtual void run() = 0;
        static QEvent::Type eventType();
    };

    template <typename Handler>
    class HandlerEventOf final : public HandlerEvent {
    public:
        explicit HandlerEventOf(Handler&& handler) : handler_(std::move(handler)) {}
        void run() override { std::move(handler_)(); }

    private:
        Handler handler_;
    };

    boost::asio::io_context timers_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepTimersRunning_;
    std::thread timerThread_;
    std::unique_ptr<Receiver> receiver_;
};

// The executor of a QtMainContext: a never-blocking executor that posts into Qt's event loop.
// It converts to boost::asio::any_io_executor, so the core takes it as its "main".
class QtMainExecutor {
public:
    explicit QtMainExecutor(QtMainContext* context) noexcept : context_(context) {}

    template <typename Function>
    void execute(Function&& function) const {
        // Asio also hands over lvalue function views: keep exactly the type it gives.
        using Handler = std::decay_t<Function>;
        auto* receiver = context_->receiver_.get();
        // While the context goes, the queued work it drops may post more in its teardown: that is
        // dropped too.
        if (receiver == nullptr) return;
        QCoreApplication::postEvent(receiver,
                                    new QtMainContext::HandlerEventOf<Handler>(Handler(std::forward<Function>(function))));
    }

    boost::asio::execution_context& query(boost::asio::execution::context_t) const noexcept {
        return context_->timers_;
    }
    static constexpr boost::asio::execution::blocking_t query(boost::asio::execution::blocking_t) noexcept {
        return boost::asio::execution::blocking.never;
    }
    QtMainExecutor require(boost::asio::execution::blocking_t::never_t) const noexcept { return *this; }

    friend bool operator==(const QtMainExecutor& a, const QtMainExecutor& b) noexcept {
        return a.context_ == b.context_;
    }
    friend bool operator!=(const QtMainExecutor& a, const QtMainExecutor& b) noexcept { return !(a == b); }

private:
    QtMainContext* context_;
};

inline QtMainExecutor QtMainContext::executor() noexcept { return QtMainExecutor(this); }

}  // namespace platform
