#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// Lets the customer's keys reach a web page only while the page answers, so that a page whose
// renderer hangs (stopped, or a script of its own that never ends) cannot keep them, a page that
// is only slow loses none of them, and no key reaches a document other than the one it was typed
// into.
//
// The engine hands a key to the page's renderer and forgets it until the renderer answers; a
// hung renderer never does, and the key is lost, also once the renderer ends. So each key for
// the page waits until the page has answered a question asked after the key was pressed
// (`askPage`, answered with `pageAnswered`, in a world of the view's own that the page's scripts
// neither see nor block by waiting on), and then goes on, in order with the keys after it,
// however long the page takes. The page is asked too as the keys enter it, so a page that hangs
// before the customer typed anything is found out as they reach it.
//
// Each answer names the document that gave it, and tells whether that document has shown
// anything of its own yet (a frame with more than its background was presented). A key waits for
// the document it was typed into: the one the customer sees, the last found shown. A document
// that answers with nothing shown yet (its parser waiting, its scripts busy from a timer before
// its first frame) leaves the page before on the screen: keys typed meanwhile are that one's, and
// it is asked again shortly. Once another document answers (a navigation committed, the page was
// replaced), what waited for the one before is dropped, never given to the next document,
// whatever its site. The page is asked anew as it navigates (`loadingChanged`, `urlChanged`, a
// new renderer), so an answer from a document on its way out never counts, and the next document
// is known from its first moments.
//
// No answer within `answerTimeout`: Escape, Tab and Shift+Tab leave the page as a key the page
// left unused does (Escape goes on to the view's parent, Tab and Shift+Tab move the focus on from
// the page), the first among the waiting keys at once and later ones as they come; the keys
// typed before the customer left are dropped, never given to the page afterwards. Other keys go
// on waiting. Still no answer `silenceTimeout` later while the keys are in the page, the page is
// told as not responding (`notResponding`); the customer then chooses to wait (`waitForPage`:
// told again after another silence) or to leave. A page told as such that answers is told as
// responding again (`respondingAgain`).
//
// While the notice has the keys, it takes only those it uses (`Tab`, arrows, Return, Enter,
// Space, Escape): what else is typed waits for the page with what was typed before, and is given
// to the page once the keys are back in it. Keys that reach the window within `noticeArrival` of
// the notice were pressed before it showed (as long as a person takes to see a change and stop a
// key, the moment an alert that takes another's place waits), and wait for the page too. For as
// long after the notice went by itself, a key that presses a button was meant for the notice and
// is dropped: it never acts on the page. Input-method text goes to the page as it comes.
//
// F6 and Shift+F6 are never the page's, as browsers keep them: from the page they take the keys
// to the controls around it (forward and back), whatever the page does with keys, dropping what
// waited; from those controls, F6 and Shift+F6 take them back into the page (`keysEntered` tells
// each time the keys come into the page).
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

    // The page answered question `ask`: `document` names the document that answered, and `shown`
    // tells whether it has shown anything of its own yet.
    Q_INVOKABLE void pageAnswered(int ask, const QVariant& document, bool shown);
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
    // The keys came into the page from elsewhere in its window.
    void keysEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    bool keysInPage() const;
    // Keys reach the window in the notice's first moments: they were pressed on the page.
    bool noticeJustShown() const;
    // The notice went by itself a moment ago.
    bool noticeJustWent() const;
    // The notice (or an alert that took its place) has the keys.
    bool noticeHasTheKeys() const;
    bool switchParts(const QKeyEvent& key);
    void wait(const QKeyEvent& key);
    void ask();
    void answerLate();
    void giveWaitingKeys();
    void stopWaiting();
    void leavePage(const QKeyEvent& key);
    Q_SLOT void focusMoved();
    // The view may show another document: what the page answers counts from a question asked now.
    Q_SLOT void documentMayChange();
    Q_SLOT void rendererEnded();

    // A key waiting for the page, and the document it was typed into (none while none is known).
    struct WaitingKey {
        std::unique_ptr<QKeyEvent> event;
        std::optional<int> document;
    };

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    std::vector<WaitingKey> waiting_;
    // Keys whose press was dropped: their release is dropped too.
    std::vector<int> droppedPresses_;
    int asked_ = 0;
    // Keys (or their arrival in the page) wait for the answer to the last question.
    bool asking_ = false;
    // The last document found shown: the one the customer sees, and types into.
    std::optional<int> document_;
    // The first question that only the view's present document can answer.
    int changedAt_ = 0;
    bool keysWereInPage_ = false;
    // The page did not answer in time: Escape, Tab and Shift+Tab no longer wait for it.
    bool keysPassBy_ = false;
    bool toldNotResponding_ = false;
    QElapsedTimer toldAt_;
    // When the notice went by itself, the page having answered.
    QElapsedTimer wentAt_;
    // A waiting key given to the page: the filter lets it through.
    bool giving_ = false;
    int answerTimeout_ = 2000;
    int silenceTimeout_ = 3000;
    int noticeArrival_ = 500;
    QTimer answerTimer_;
    QTimer silenceTimer_;
    // Asks again a document that has shown nothing yet.
    QTimer lookAgain_;
};

}  // namespace mobileSDK_UI
