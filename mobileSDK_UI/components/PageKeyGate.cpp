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

// The keys that leave a page the page does not use: Escape asks to close the flow, Tab and
// Shift+Tab move on to the sheet's controls.
bool leavesPage(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool movesBack(const QKeyEvent& key) { return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier); }

// The engine's own items are built without C++ type information: every call on the view or on
// the page's focused item goes unchecked by the sanitizer's type check.
__attribute__((no_sanitize("vptr"))) QQuickWindow* windowOf(QQuickItem& item) { return item.window(); }

__attribute__((no_sanitize("vptr"))) QQuickItem* parentOf(QQuickItem& item) { return item.parentItem(); }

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
        follow(*view_, "loadingChanged", *this, "askAgain()");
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

bool PageKeyGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || giving_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!keysInPage()) {
        // Pressed on the page before its notice showed: it waits for the page with the others.
        if (!noticeJustShown()) return false;
        waiting_.emplace_back(key.clone());
        return true;
    }
    if (keysPassBy_) {
        if (!leavesPage(key)) {
            waiting_.emplace_back(key.clone());
        } else if (isPress(key)) {
            waiting_.clear();
            leavePage(key);
        }
        return true;
    }
    // A release whose press the page already has needs no answer.
    if (waiting_.empty() && !asking_ && !isPress(key)) return false;
    waiting_.emplace_back(key.clone());
    if (!asking_) ask();
    return true;
}

void PageKeyGate::ask() {
    asking_ = true;
    Q_EMIT askPage(++asked_);
    if (!keysPassBy_ && !answerTimer_.isActive()) answerTimer_.start(answerTimeout_);
}

void PageKeyGate::answerLate() {
    keysPassBy_ = true;
    const auto out = std::find_if(waiting_.begin(), waiting_.end(), [](const auto& key) { return isPress(*key) && leavesPage(*key); });
    if (out != waiting_.end() && keysInPage()) {
        // The customer left: what they typed before is not the page's any more.
        const std::unique_ptr<QKeyEvent> key = std::move(*out);
        waiting_.clear();
        leavePage(*key);
    }
    if (!toldNotResponding_) silenceTimer_.start(silenceTimeout_);
    // Asked anew: a page that committed a new document meanwhile may have dropped the question
    // without a load's end to ask again at, and only a page that answers nothing is silent.
    ask();
}

void PageKeyGate::pageAnswered(int ask) {
    // Only the last question counts: one asked before a load may never be answered.
    if (!asking_ || ask != asked_) return;
    asking_ = false;
    keysPassBy_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    if (toldNotResponding_) {
        toldNotResponding_ = false;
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
        giving_ = true;
        QCoreApplication::sendEvent(window_, key.get());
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

void PageKeyGate::askAgain() {
    if (asking_) ask();
}

void PageKeyGate::rendererEnded() { stopWaiting(); }

__attribute__((no_sanitize("vptr"))) void PageKeyGate::stopWaiting() {
    waiting_.clear();
    asking_ = false;
    keysPassBy_ = false;
    toldNotResponding_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = nullptr;
    if (view_) disconnect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
}

}  // namespace mobileSDK_UI
