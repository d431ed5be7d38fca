#pragma once

#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// Lets the customer's keys reach a web page only while the page answers, so that a page whose
// renderer hangs (stopped, or a script of its own that never ends) cannot keep them, and a page
// that is only slow loses none of them.
//
// The engine hands a key to the page's renderer and forgets it until the renderer answers; a
// hung renderer never does, and the key is lost, also once the renderer ends. So each key for
// the page waits until the page has answered a question asked after the key was pressed
// (`askPage`, answered with `pageAnswered`, in a world of the view's own that the page's scripts
// neither see nor block by waiting on), and then goes on, in order with the keys after it,
// however long the page takes. The page is asked too as the keys enter it, so a page that hangs
// before the customer typed anything is found out as they reach it.
//
// No answer within `answerTimeout`: Escape, Tab and Shift+Tab leave the page as a key the page
// left unused does (Escape goes on to the view's parent, Tab and Shift+Tab move the focus on from
// the page), the first among the waiting keys at once and later ones as they come; the keys
// typed before the customer left are dropped, never given to the page afterwards. Other keys go
// on waiting. Still no answer `silenceTimeout` later while the keys are in the page, the page is
// told as not responding (`notResponding`); the customer then chooses to wait (`waitForPage`:
// told again after another silence) or to leave. A page told as such that answers is told as
// responding again (`respondingAgain`). What the customer typed waits meanwhile, also while the
// notice has the keys, and is given to the page once the keys are back in it; keys that reach
// the window within `noticeArrival` of the notice were pressed before it showed (as long as a
// person takes to see a change and stop a key, the moment an alert that takes another's place
// waits), and wait for the page too. Input-method text goes to the page as it comes.
class PageKeyGate : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The web engine's view whose keys wait here.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(int answerTimeout MEMBER answerTimeout_)
    Q_PROPERTY(int silenceTimeout MEMBER silenceTimeout_)
    Q_PROPERTY(int noticeArrival MEMBER noticeArrival_)

public:
    explicit PageKeyGate(QObject* parent = nullptr);
    ~PageKeyGate() override;
    PageKeyGate(const PageKeyGate&) = delete;
    PageKeyGate& operator=(const PageKeyGate&) = delete;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);

    // The page answered question `ask`.
    Q_INVOKABLE void pageAnswered(int ask);
    // The customer chose to wait for the page told as not responding.
    Q_INVOKABLE void waitForPage();

Q_SIGNALS:
    void viewChanged();
    // Ask the page question `ask`, and call `pageAnswered(ask)` with its answer.
    void askPage(int ask);
    // The page answered neither the customer's keys nor their arrival for `answerTimeout` +
    // `silenceTimeout`, while the keys are in it.
    void notResponding();
    // The page told as not responding answered.
    void respondingAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    bool keysInPage() const;
    // Keys reach the window in the notice's first moments: they were pressed on the page.
    bool noticeJustShown() const;
    void ask();
    void answerLate();
    void giveWaitingKeys();
    void stopWaiting();
    void leavePage(const QKeyEvent& key);
    Q_SLOT void focusMoved();
    // A load may drop a question asked of the document before it: a waiting key is asked about anew.
    Q_SLOT void askAgain();
    Q_SLOT void rendererEnded();

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    std::vector<std::unique_ptr<QKeyEvent>> waiting_;
    int asked_ = 0;
    bool asking_ = false;
    bool keysWereInPage_ = false;
    // The page did not answer in time: Escape, Tab and Shift+Tab no longer wait for it.
    bool keysPassBy_ = false;
    bool toldNotResponding_ = false;
    QElapsedTimer toldAt_;
    // A waiting key given to the page: the filter lets it through.
    bool giving_ = false;
    int answerTimeout_ = 2000;
    int silenceTimeout_ = 3000;
    int noticeArrival_ = 500;
    QTimer answerTimer_;
    QTimer silenceTimer_;
};

}  // namespace mobileSDK_UI
