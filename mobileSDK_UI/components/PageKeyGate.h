#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// Lets the customer's keys reach a web page only while the page answers, so that a page whose
// renderer hangs (stopped, or a script of its own that never ends) cannot keep them.
//
// The engine hands a key to the page's renderer and forgets it until the renderer answers; a
// hung renderer never does, and the key is lost, also once the renderer ends. So each key for
// the page waits until the page has answered a question asked after the key was pressed
// (`askPage`, answered with `pageAnswered`, in a world of the view's own that the page's scripts
// neither see nor block by waiting on), and then goes on, in order with the keys after it. No
// answer within `answerTimeout`: the waiting keys are dropped, except the first Escape, Tab or
// Shift+Tab among them, which leaves the page as a key the page left unused does (Escape goes on
// to the view's parent, Tab and Shift+Tab move the focus on from the page); later keys do the
// same at once until the page answers again. Still no answer `silenceTimeout` later, the page
// is told as not responding (`notResponding`, once). Keys that have left the page are never
// given to it afterwards. Input-method text goes to the page as it comes.
class PageKeyGate : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The web engine's view whose keys wait here.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(int answerTimeout MEMBER answerTimeout_)
    Q_PROPERTY(int silenceTimeout MEMBER silenceTimeout_)

public:
    explicit PageKeyGate(QObject* parent = nullptr);
    ~PageKeyGate() override;
    PageKeyGate(const PageKeyGate&) = delete;
    PageKeyGate& operator=(const PageKeyGate&) = delete;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);

    // The page answered question `ask`.
    Q_INVOKABLE void pageAnswered(int ask);

Q_SIGNALS:
    void viewChanged();
    // Ask the page question `ask`, and call `pageAnswered(ask)` with its answer.
    void askPage(int ask);
    // The page answered none of the customer's keys for `answerTimeout` + `silenceTimeout`.
    void notResponding();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    bool keysInPage() const;
    void ask();
    void giveWaitingKeys();
    void stopWaiting();
    void leavePage(const QKeyEvent& key);
    // A load may drop a question asked of the document before it: a waiting key is asked about anew.
    Q_SLOT void askAgain();
    Q_SLOT void rendererEnded();

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    std::vector<std::unique_ptr<QKeyEvent>> waiting_;
    int asked_ = 0;
    bool asking_ = false;
    // The page did not answer in time: keys no longer wait for it.
    bool keysPassBy_ = false;
    bool toldNotResponding_ = false;
    // A waiting key given to the page: the filter lets it through.
    bool giving_ = false;
    int answerTimeout_ = 2000;
    int silenceTimeout_ = 3000;
    QTimer answerTimer_;
    QTimer silenceTimer_;
};

}  // namespace mobileSDK_UI
