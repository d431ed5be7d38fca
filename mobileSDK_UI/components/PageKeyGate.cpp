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
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        keysPassBy_ = true;
        auto keys = std::move(waiting_);
        waiting_.clear();
        const auto out = std::find_if(keys.begin(), keys.end(), [](const auto& key) { return isPress(*key) && leavesPage(*key); });
        if (out != keys.end() && keysInPage()) leavePage(**out);
        if (!toldNotResponding_) silenceTimer_.start(silenceTimeout_);
    });
    connect(&silenceTimer_, &QTimer::timeout, this, [this] {
        toldNotResponding_ = true;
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
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool PageKeyGate::keysInPage() const {
    return view_ && window_ && platform::isWithin(window_->activeFocusItem(), view_);
}

bool PageKeyGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || giving_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    if (!keysInPage()) {
        waiting_.clear();
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (keysPassBy_) {
        if (isPress(key) && leavesPage(key)) leavePage(key);
        return true;
    }
    // A release whose press the page already has needs no answer.
    if (waiting_.empty() && !asking_ && !isPress(key)) return false;
    waiting_.emplace_back(key.clone());
    if (!asking_) ask();
    if (!answerTimer_.isActive()) answerTimer_.start(answerTimeout_);
    return true;
}

void PageKeyGate::ask() {
    asking_ = true;
    Q_EMIT askPage(++asked_);
}

void PageKeyGate::pageAnswered(int ask) {
    // Only the last question counts: one asked before a load may never be answered.
    if (!asking_ || ask != asked_) return;
    asking_ = false;
    keysPassBy_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    giveWaitingKeys();
}

void PageKeyGate::giveWaitingKeys() {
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

void PageKeyGate::askAgain() {
    if (asking_) ask();
}

void PageKeyGate::rendererEnded() { stopWaiting(); }

__attribute__((no_sanitize("vptr"))) void PageKeyGate::stopWaiting() {
    waiting_.clear();
    asking_ = false;
    keysPassBy_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
    if (view_) disconnect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
}

}  // namespace mobileSDK_UI
