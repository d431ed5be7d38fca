#pragma once

#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/components/PageKeyDocuments.h"
#include "mobileSDK_UI/components/PageNoticeKeys.h"
#include "mobileSDK_UI/components/TypedFate.h"

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// Lets the customer's keys reach a web page only while the page answers, so that a page whose
// renderer hangs (stopped, or a script of its own that never ends) cannot keep them, a page that
// is only slow loses none of them, and no key reaches a document that was not on the screen as
// it was typed. This is the map of its four rules; the page's liveness is kept here, the others
// each in a piece of their own (PageKeyDocuments, PageNoticeKeys, PageWayOut).
//
// The page's liveness. The engine hands a key to the page's renderer and forgets it until the
// renderer answers; a hung renderer never does, and the key is lost, also once the renderer ends.
// So each key for the page waits until the page has answered a question asked after the key was
// pressed (`askPage`, answered with `pageAnswered`, in a world of the view's own that the page's
// scripts neither see nor block by waiting on), and then goes on, in order with the keys after
// it, however long the page takes. The page is asked too as the keys enter it, so a page that
// hangs before the customer typed anything is found out as they reach it. No answer within
// `answerTimeout`: Escape, Tab and Shift+Tab leave the page as a key the page left unused does
// (Escape goes on to the view's parent, Tab and Shift+Tab move the focus on from the page), the
// first among the waiting keys at once and later ones as they come; the keys typed before the
// customer left are dropped, never given to the page afterwards. Other keys go on waiting. Still
// no answer `silenceTimeout` later while the keys are in the page, the page is told as not
// responding (`notResponding`); the customer then chooses to wait (`waitForPage`: told again
// after another silence) or to leave.
//
// Which document a key is for (PageKeyDocuments). Each answer tells when the document that gave
// it was first shown (on the wall clock; none yet while it is busy or waits before it shows). A key waiting for the page was typed into that document only when it was typed after
// that moment: one typed earlier was typed while another document was on the screen, or none,
// and is dropped; Escape, Tab and Shift+Tab among them do then what they do on a page that does
// not answer. The page is asked anew as it navigates (`loadingChanged`, `urlChanged`, a new
// renderer), and an answer to a question asked before never counts. Every document of the page,
// each frame's too, keeps the same rule itself for the keys that reach it (the view's own
// script), so a key given to the page that a new document takes before it has shown is dropped
// there. A key typed before any of the page's documents had shown waits for the first to show.
// A frame's documents cannot be asked, but they tell when they were created and shown, as the
// page's own tell when they showed (`documentTold`): while the keys are in a frame (the answer
// says so), a key that waited while a frame's document was created is dropped unless that
// document had shown before the key was typed, and so is a key typed while a frame's document that
// has the keys was there but had not shown yet.
//
// The notice (PageNoticeKeys). While the notice that the page does not respond has the keys, it takes only those
// it uses (Tab, arrows, Return, Enter, Space, Escape): what else is typed waits for the page with
// what was typed before, and is given to the page once the keys are back in it. Keys that reach
// the window within `noticeArrival` of the notice were pressed before it showed (as long as a
// person takes to see a change and stop a key, the moment an alert that takes another's place
// waits), and wait for the page too. When the page answers, the notice is told that it responds
// again (`respondingAgain`) and stays until the customer goes back to the page, so that a key
// meant for the notice never acts on the page; what is typed meanwhile waits for the page too.
// Each time, the notice says what becomes of what was typed since it last told it or the page
// was last given keys (`TypedFate`): kept while nothing of it was dropped, else lost or, while
// later keys still wait, partly; every dropped press counts, whatever dropped it (another
// document, F6 or the focus leaving the page, Escape, Tab or Shift+Tab passing a silent page).
// Input-method text goes to the page as it comes.
//
// The way out (PageWayOut). F6 and Shift+F6 are never the page's, as browsers keep them: from the page they
// take the keys to the controls around it (forward and back), whatever the page does with keys,
// dropping what waited; from those controls, F6 and Shift+F6 take them back into the page
// (`keysEntered` tells each time the keys come into the page).
class PageKeyGate : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The web engine's view whose keys wait here.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    // How long keys wait for the page's answer before Escape, Tab and Shift+Tab pass by it; a new
    // time holds for a wait under way too, counted from when it began.
    Q_PROPERTY(int answerTimeout READ answerTimeout WRITE setAnswerTimeout)
    Q_PROPERTY(int silenceTimeout MEMBER silenceTimeout_)
    Q_PROPERTY(int noticeArrival MEMBER noticeArrival_)
    // The script to run in each document of the page, its frames' too, as it is created, in a world
    // of the view's own: it drops the keys that reach its document before it showed, and tells the
    // gate of its document on the console with a mark of this gate's own.
    Q_PROPERTY(QString guardScript READ guardScript CONSTANT)

public:
    explicit PageKeyGate(QObject* parent = nullptr);
    ~PageKeyGate() override;
    PageKeyGate(const PageKeyGate&) = delete;
    PageKeyGate& operator=(const PageKeyGate&) = delete;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);
    int answerTimeout() const { return answerTimeout_; }
    void setAnswerTimeout(int milliseconds);
    QString guardScript() const;

    // The page answered question `ask` (false: the question reached no document). `shownAt` is
    // when the answering document was first shown, in milliseconds since the epoch; infinite
    // while it has shown nothing yet. `keysInFrame`: its focus is in one of its frames.
    Q_INVOKABLE void pageAnswered(int ask, bool answered, double shownAt, bool keysInFrame);
    // A line of the page's console: true when it was one of the page's documents telling of
    // itself ("keyGuard <mark> page|frame <id> created|shown <milliseconds since the epoch>").
    Q_INVOKABLE bool documentTold(const QString& line);
    // The customer chose to wait for the page told as not responding.
    Q_INVOKABLE void waitForPage();

Q_SIGNALS:
    void viewChanged();
    // Ask the page question `ask`, and call `pageAnswered(ask, ...)` with its answer.
    void askPage(int ask);
    // The page answered neither the customer's keys nor their arrival for `answerTimeout` +
    // `silenceTimeout`, while the keys are in it; or answered, but with none of its documents on
    // the screen, for as long from the first key typed into it. `typed` (a TypedFate) tells what
    // becomes of what was typed: dropped, since the notice last told it or the page was last
    // given keys, or waiting for the page.
    void notResponding(int typed);
    // The page told as not responding answered with a document on the screen, or the notice that
    // it does already shows and keys that waited were dropped. `typed` (a TypedFate): what waits
    // reaches it once the keys are back in it; what was dropped (typed into a document that has
    // gone or had not shown, or before the customer left the page) never does.
    void respondingAgain(int typed);
    // The keys came into the page from elsewhere in its window.
    void keysEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key waiting for the page, the moment it was typed, and the first question asked after it.
    struct WaitingKey {
        std::unique_ptr<QKeyEvent> event;
        PageKeyDocuments::Typed typed;
        int question = 0;
    };

    void watchWindow();
    bool keysInPage() const;
    void wait(const QKeyEvent& key);
    void ask();
    void waitForAnswer();
    // Asks again, so that only an answer from the document there now counts: what waited goes on
    // waiting for it.
    void askAnew();
    void answerLate();
    // Drops the waiting keys typed before the answering document was shown, or, while the keys
    // are in a frame, before a frame's document created as they waited had shown: true when a key
    // the customer pressed for the page was among them.
    bool dropKeysTypedBefore(double shownAt, bool keysInFrame);
    // Drops every waiting key; a press among them counts as typed for the page and lost.
    void dropAllWaiting();
    // What becomes of what was typed since the notice last told it or the page was last given keys.
    TypedFate typedFate() const;
    // Tells the notice that the page responds again, with what became of what was typed.
    void tellRespondingAgain();
    // Drops the waiting keys that `drop` picks, and tells how many presses; a press whose release
    // still comes takes it along.
    template <typename Pick>
    std::size_t dropWaiting(Pick drop);
    void giveWaitingKeys();
    // Gives `key` to the page, which has the keyboard's focus, as the sheet around it passes the
    // page's keys on.
    void give(QKeyEvent& key);
    void stopWaiting();
    Q_SLOT void focusMoved();
    // The view may show another document: what the page answers counts from a question asked now.
    Q_SLOT void documentMayChange();
    Q_SLOT void rendererEnded();
    // A line of the view's console as the engine gives it, at its level (0 info, 1 warning, 2
    // error): the page's documents' own go to `documentTold`, the others to the "js" logging
    // category, as the engine logs them when nobody listens.
    Q_SLOT void consoleMessage(int level, const QString& message);

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    std::vector<WaitingKey> waiting_;
    // Keys whose press was dropped: their release is dropped too.
    std::vector<int> droppedPresses_;
    int asked_ = 0;
    // Keys (or their arrival in the page) wait for the answer to the last question.
    bool asking_ = false;
    // The first question that only the view's present document can answer.
    int changedAt_ = 0;
    // The last question the page answered.
    int answeredAsk_ = 0;
    PageKeyDocuments documents_;
    bool keysWereInPage_ = false;
    // The page did not answer in time: Escape, Tab and Shift+Tab no longer wait for it.
    bool keysPassBy_ = false;
    // The page answers, but keys typed into it go into a document that has shown nothing.
    bool typedIntoNothing_ = false;
    // Since the notice last told what became of what was typed, or the page was last given keys, a
    // key typed for it was dropped: typed into another document, or before the customer left the
    // page.
    bool typedLost_ = false;
    PageNoticeKeys notice_;
    int answerTimeout_ = 2000;
    int silenceTimeout_ = 3000;
    int noticeArrival_ = 500;
    QTimer answerTimer_;
    QElapsedTimer answerAwaited_;
    QTimer silenceTimer_;
};

}  // namespace mobileSDK_UI
