#pragma once

#include <atomic>
#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// Tells when what an item's window shows has reached the screen: a moment that counts from when
// the customer can see a change counts from there, however late a busy machine draws it. The frame
// that shows a change is the first whose scene is taken after it (Qt Quick takes it on its render
// thread while the application waits); `shown` follows once that frame has been handed to the
// screen.
class FrameShown : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Any item of the window whose frames count.
    Q_PROPERTY(QQuickItem* item MEMBER item_)
    // A change waits to be shown.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit FrameShown(QObject* parent = nullptr);
    ~FrameShown() override;
    FrameShown(const FrameShown&) = delete;
    FrameShown& operator=(const FrameShown&) = delete;

    bool waiting() const { return waiting_; }
    // What the window shows from now on: `shown` follows the frame that shows it.
    Q_INVOKABLE void wait();
    // Nothing waits any more; a frame on its way tells nothing.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void shown();
    void waitingChanged();

private:
    // What the render thread's handlers share with this object, which may go before they run:
    // the change (by its number, 0 for none) that waits for the next scene taken, and the one
    // that the scene taken shows, which the next frame handed to the screen then shows.
    struct Frames {
        std::atomic<int> changed{0};
        std::atomic<int> taken{0};
    };

    void follow(QQuickWindow* window);
    void setWaiting(bool waiting);

    QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    std::shared_ptr<Frames> frames_ = std::make_shared<Frames>();
    QMetaObject::Connection sceneTaken_;
    QMetaObject::Connection frameSwapped_;
    // The last change waited for.
    int change_ = 0;
    bool waiting_ = false;
};

}  // namespace mobileSDK_UI
