#include "mobileSDK_UI/components/PageKeyGate.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/qt/ItemTree.h"

namespace mobileSDK_UI {
namespace {

bool isPress(const QKeyEvent& key) { return key.type() == QEvent::KeyPress; }

// How soon a document that answered with nothing shown yet is asked again: a key typed after it
// showed and before the gate learnt so is taken as typed into the document before (a person does
// not type in answer to a page this soon after it appears).
constexpr int kLookAgainMs = 100;

// The keys that leave a page the page does not use: Escape asks to close the flow, Tab and
// Shift+Tab move on to the sheet's controls.
bool leavesPage(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool movesBack(const QKeyEvent& key) { return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier); }

// F6 and Shift+F6 move between a page and the controls around it, as in browsers.
bool switchesParts(const QKeyEvent& key) { return key.key() == Qt::Key_F6; }

// The keys an alert uses: they move among its buttons and press them.
bool usedByAlert(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

// The keys that press an alert's button (Escape its cancel button).
bool pressesButton(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space ||
           key.key() == Qt::Key_Escape;
}

std::optional<int> documentNamed(const QVariant& answer) {
    bool isNumber = false;
    const int document = answer.toInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return document;
}

// The engine's own items are built without C++ type information: every call on the view or on
// the page's focused item goes unchecked by the sanitizer's type check.
__attribute__((no_sanitize("vptr"))) QQuickWindow* windowOf(QQuickItem& item) { return item.window(); }

__attribute__((no_sanitize("vptr"))) QQuickItem* parentOf(QQuickItem& item) { return item.parentItem(); }

__attribute__((no_sanitize("vptr"))) bool takesKeys(QQuickItem& item) { return item.isVisible() && item.isEnabled(); }

__attribute__((no_sanitize("vptr"))) void moveFocusOn(QQuickItem& from, bool forward) {
    QQuickItem* next = from.nextItemInFocusChain(forward);
    if (next && next != &from) next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Connects `view`'s signal named `name` to `gate`'s slot `slot`.
__attribute__((no_sanitize("vptr"))) void follow(QQuickItem& view, const char* name, PageKeyGate& gate, const char* slot) {
    const QMetaObject* type = view.metaObject();
    for (int index = 0; index < type->methodCount(); ++index) {
        const QMetaMethod signal = type->method(index);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() == name) {
            QObject::connect(&view, signal, &gate, gate.metaObject()->method(gate.metaObject()->indexOfSlot(slot)));
            return;
        }
    }
}

}  // namespace

PageKeyGate::PageKeyGate(QObject* parent) : QObject(parent) {
    answerTimer_.setSingleShot(true);
    silenceTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, &PageKeyGate::answerLate);
    lookAgain_.setSingleShot(true);
    lookAgain_.setInterval(kLookAgainMs);
    connect(&lookAgain_, &QTimer::timeout, this, [this] {
        // Keys waiting are asked about already; a page out of the keys' reach is typed into by no one.
        if (!asking_ && view_ && takesKeys(*view_)) Q_EMIT askPage(++asked_);
    });
    connect(&silenceTimer_, &QTimer::timeout, this, [this] {
        // Not while the customer is elsewhere: told once the keys come back and still go unanswered.
        if (!keysInPage()) return;
        toldNotResponding_ = true;
        toldAt_.start();
        Q_EMIT notResponding();
    });
}

PageKeyGate::~PageKeyGate() {
    if (window_) window_->removeEventFilter(this);
}

__attribute__((no_sanitize("vptr"))) void PageKeyGate::setView(QQuickItem* view) {
    if (view_ == view) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_) {
        connect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
        for (const char* change : {"loadingChanged", "urlChanged", "renderProcessPidChanged"}) {
            follow(*view_, change, *this, "documentMayChange()");
        }
        follow(*view_, "renderProcessTerminated", *this, "rendererEnded()");
    }
    watchWindow();
    Q_EMIT viewChanged();
}

void PageKeyGate::watchWindow() {
    QQuickWindow* window = view_ ? windowOf(*view_) : nullptr;
    if (window == window_) return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        // Judged once the move has settled: a closing alert first gives the focus to the window's
        // content, then back to the page.
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &PageKeyGate::focusMoved, Qt::QueuedConnection);
    }
}

bool PageKeyGate::keysInPage() const {
    return view_ && window_ && platform::isWithin(window_->activeFocusItem(), view_);
}

bool PageKeyGate::noticeJustShown() const {
    return toldNotResponding_ && toldAt_.isValid() && toldAt_.elapsed() < noticeArrival_;
}

bool PageKeyGate::noticeJustWent() const { return wentAt_.isValid() && wentAt_.elapsed() < noticeArrival_; }

bool PageKeyGate::noticeHasTheKeys() const {
    return (toldNotResponding_ || noticeJustWent()) && window_ && platform::popupOf(window_->activeFocusItem());
}

bool PageKeyGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || giving_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!isPress(key)) {
        const auto dropped = std::find(droppedPresses_.begin(), droppedPresses_.end(), key.key());
        if (dropped != droppedPresses_.end()) {
            droppedPresses_.erase(dropped);
            return true;
        }
    }
    const auto drop = [&] {
        if (isPress(key)) droppedPresses_.push_back(key.key());
        return true;
    };
    if (switchesParts(key)) {
        if (!isPress(key) || !switchParts(key)) return false;
        return drop();
    }
    if (isPress(key) && pressesButton(key) && noticeJustWent()) return drop();
    if (!keysInPage()) {
        // Pressed on the page before its notice showed, or typed while it shows and not the
        // notice's: it waits for the page with the others.
        if (!noticeJustShown() && !(noticeHasTheKeys() && !usedByAlert(key))) return false;
        wait(key);
        return true;
    }
    if (keysPassBy_) {
        if (!leavesPage(key)) {
            wait(key);
        } else if (isPress(key)) {
            waiting_.clear();
            leavePage(key);
        }
        return true;
    }
    // A release whose press the page already has needs no answer.
    if (waiting_.empty() && !asking_ && !isPress(key)) return false;
    wait(key);
    if (!asking_) ask();
    return true;
}

__attribute__((no_sanitize("vptr"))) bool PageKeyGate::switchParts(const QKeyEvent& key) {
    if (keysInPage()) {
        // Whatever the page does with keys, this way out is never its own.
        waiting_.clear();
        if (QQuickItem* focused = window_->activeFocusItem()) moveFocusOn(*focused, !movesBack(key));
        return true;
    }
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    // Back from the controls around the page, not from an alert over them nor from another part
    // of the window; the page keeps the control it had focused.
    if (!focused || platform::popupOf(focused) || platform::partOf(focused) != platform::partOf(view_) ||
        !takesKeys(*view_)) {
        return false;
    }
    view_->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

void PageKeyGate::wait(const QKeyEvent& key) {
    waiting_.push_back(WaitingKey{std::unique_ptr<QKeyEvent>(key.clone()), document_});
}

void PageKeyGate::ask() {
    asking_ = true;
    Q_EMIT askPage(++asked_);
    if (!keysPassBy_ && !answerTimer_.isActive()) answerTimer_.start(answerTimeout_);
}

void PageKeyGate::answerLate() {
    keysPassBy_ = true;
    const auto out = std::find_if(waiting_.begin(), waiting_.end(),
                                  [](const WaitingKey& key) { return isPress(*key.event) && leavesPage(*key.event); });
    if (out != waiting_.end() && keysInPage()) {
        // The customer left: what they typed before is not the page's any more.
        const std::unique_ptr<QKeyEvent> key = std::move(out->event);
        waiting_.clear();
        leavePage(*key);
    }
    if (!toldNotResponding_) silenceTimer_.start(silenceTimeout_);
    // Asked anew: a page that committed a new document meanwhile may have dropped the question
    // without a load's end to ask again at, and only a page that answers nothing is silent.
    ask();
}

void PageKeyGate::pageAnswered(int ask, const QVariant& document, bool shown) {
    // A question asked before the view's document changed may be answered by the document on its
    // way out, or never: only those asked since tell of the document, and only the last one lets
    // the keys go.
    const std::optional<int> answered = documentNamed(document);
    if (ask < changedAt_ || !answered) return;
    // What was typed into a document that has gone is not the next one's.
    std::erase_if(waiting_, [&](const WaitingKey& key) { return key.document && key.document != answered; });
    if (shown) {
        document_ = answered;
        lookAgain_.stop();
    } else if (!lookAgain_.isActive()) {
        // What is seen is still the document before: keys typed now are that one's, until this
        // one is found shown.
        lookAgain_.start();
    }
    if (ask != asked_ || !asking_) return;
    asking_ = false;
    keysPassBy_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    if (toldNotResponding_) {
        toldNotResponding_ = false;
        wentAt_.start();
        Q_EMIT respondingAgain();
    }
    giveWaitingKeys();
}

void PageKeyGate::waitForPage() {
    if (!toldNotResponding_) return;
    toldNotResponding_ = false;
    silenceTimer_.start(answerTimeout_ + silenceTimeout_);
}

void PageKeyGate::giveWaitingKeys() {
    // While the notice has the keys, they are given once the keys are back in the page.
    if (!keysInPage()) return;
    auto keys = std::move(waiting_);
    waiting_.clear();
    for (const auto& key : keys) {
        // Once a key has taken the focus out of the page, the keys after it are dropped.
        if (!keysInPage()) return;
        if (key.document && key.document != document_) continue;
        giving_ = true;
        QCoreApplication::sendEvent(window_, key.event.get());
        giving_ = false;
    }
}

__attribute__((no_sanitize("vptr"))) void PageKeyGate::leavePage(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        // Where the engine hands the keys its page leaves unused.
        if (QQuickItem* parent = parentOf(*view_)) {
            std::unique_ptr<QEvent> unused(key.clone());
            QCoreApplication::sendEvent(parent, unused.get());
        }
    } else if (QQuickItem* focused = window_->activeFocusItem()) {
        moveFocusOn(*focused, !movesBack(key));
    }
}

void PageKeyGate::focusMoved() {
    const bool inPage = keysInPage();
    const bool entered = inPage && !keysWereInPage_;
    keysWereInPage_ = inPage;
    if (!inPage) {
        // An alert (the page's own, the flow's, the notice) keeps what waits for the page; anywhere
        // else the customer left the page.
        if (!window_ || !platform::popupOf(window_->activeFocusItem())) waiting_.clear();
        return;
    }
    if (!entered) return;
    Q_EMIT keysEntered();
    if (!asking_) {
        // Keys the page has answered for wait only for the keys to come back.
        if (waiting_.empty()) {
            ask();
        } else {
            giveWaitingKeys();
        }
    } else if (keysPassBy_ && !toldNotResponding_ && !silenceTimer_.isActive()) {
        silenceTimer_.start(silenceTimeout_);
    }
}

void PageKeyGate::documentMayChange() {
    if (asking_) {
        ask();
    } else {
        // Learns which document is there, so that keys typed into it wait for it.
        Q_EMIT askPage(++asked_);
    }
    changedAt_ = asked_;
}

void PageKeyGate::rendererEnded() { stopWaiting(); }

__attribute__((no_sanitize("vptr"))) void PageKeyGate::stopWaiting() {
    waiting_.clear();
    asking_ = false;
    keysPassBy_ = false;
    toldNotResponding_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    lookAgain_.stop();
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = nullptr;
    if (view_) disconnect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
}

}  // namespace mobileSDK_UI
