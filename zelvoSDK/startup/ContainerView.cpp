#include "zelvoSDK/startup/ContainerView.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QQuickWindow>

#include "Platform/qt/Accessibility.h"
#include "Platform/qt/ItemTree.h"
#include "Platform/qt/PageKeys.h"
#include "Platform/qt/WebPageNarrator.h"

namespace zelvoSDK {
namespace {

// The Tab stops below `root` (shown and enabled), in the order of the item tree. `fromAt` becomes
// the index of `from` when it is a stop, else of the first stop after it.
void collectTabStops(QQuickItem* root, const QQuickItem* from, std::vector<QQuickItem*>& stops,
                     std::ptrdiff_t& fromAt) {
    platform::forEachShownItem(root, [&](QQuickItem& item) {
        if (&item == from) fromAt = static_cast<std::ptrdiff_t>(stops.size());
        if (item.activeFocusOnTab() && item.isEnabled()) stops.push_back(&item);
        return false;
    });
}

bool isTabKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool isForwardTab(const QKeyEvent& key) {
    return key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier);
}

}  // namespace

ContainerView::ContainerView(QQuickWindow& window, std::unique_ptr<QQuickItem> rootView,
                             std::chrono::milliseconds transition)
    : QQuickItem(window.contentItem()), transition_(transition) {
    setObjectName(QStringLiteral("zelvoPaymentContainer"));
    // A scope of its own, so the focus inside it is kept while an alert has it, and comes back.
    setFlag(ItemIsFocusScope);
    // Above whatever the host placed in the window, and below the layer where Qt Quick Controls
    // shows popups (z 1000001), so the flow's own alerts show over it.
    setZ(1'000'000);
    setOpacity(0);
    followWindowSize();
    connect(window.contentItem(), &QQuickItem::widthChanged, this, &ContainerView::followWindowSize);
    connect(window.contentItem(), &QQuickItem::heightChanged, this, &ContainerView::followWindowSize);

    rootView_ = rootView.release();
    rootView_->setParent(this);
    rootView_->setParentItem(this);
    rootView_->setSize(size());
    connect(this, &QQuickItem::widthChanged, rootView_, [this] { rootView_->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, rootView_, [this] { rootView_->setHeight(height()); });

    // The keyboard: the focus moves in now (the screens place it on their own controls) and is
    // kept here until the flow is dismissed.
    window_ = &window;
    focusBefore_ = window.activeFocusItem();
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &ContainerView::keepFocus);
    forceActiveFocus(Qt::OtherFocusReason);
    modal_ = std::make_unique<platform::ModalForAssistiveTechnology>(*this);
    narrator_ = new platform::WebPageNarrator(this);

    auto* fadeIn = new QPropertyAnimation(this, "opacity", this);
    fadeIn->setDuration(static_cast<int>(transition_.count()));
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fade_ = fadeIn;
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}

ContainerView::~ContainerView() {
    // The item below goes on being destroyed after this; the window's signals must not reach
    // this part any more.
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
}

bool ContainerView::holdsFocus(QQuickItem* item) const {
    return platform::isWithin(item, this) || platform::popupOf(item) != nullptr;
}

void ContainerView::keepFocus() {
    if (!window_) return;
    QQuickItem* focused = window_->activeFocusItem();
    if (dismissing_) {
        // While it goes, the flow's last moves (an alert closing) must not take the focus that
        // went back to the host.
        if (focusBefore_ && focused != focusBefore_ && (!focused || focused == window_->contentItem() || holdsFocus(focused))) {
            giveFocusBack();
        }
        return;
    }
    if (!isVisible()) return;
    // No focus at all: the window itself is not active; nothing can type into the host then.
    if (!focused) return;
    if (holdsFocus(focused)) {
        focusWasInPage_ = platform::webPageOf(focused) != nullptr;
        return;
    }
    // A web page passes the focus on when Tab leaves its last control (Shift+Tab its first), to
    // the next item of Qt's Tab chain, which runs through the host's items: the flow's own next
    // control takes it instead, as Tab does from any other control of the flow.
    if (std::exchange(focusWasInPage_, false)) {
        if (QQuickItem* page = platform::firstShownWebPage(this)) {
            moveFocus(page, pageTabForward_);
            return;
        }
    }
    forceActiveFocus(Qt::OtherFocusReason);
}

void ContainerView::moveFocus(QQuickItem* from, bool forward) {
    if (!from) return;
    QQuickItem* part = platform::popupOf(from);
    if (!part) part = this;
    // The Tab stops of this part in the order of the item tree, which is Qt's own Tab order, with
    // the place of the focused item among them (it may be no stop itself: a screen's title).
    std::vector<QQuickItem*> stops;
    std::ptrdiff_t fromAt = -1;
    collectTabStops(part, from, stops, fromAt);
    if (stops.empty()) return;
    std::ptrdiff_t next = 0;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    if (fromAt < 0) {
        next = forward ? 0 : count - 1;
    } else if (stops[static_cast<std::size_t>(fromAt)] == from) {
        next = (fromAt + (forward ? 1 : count - 1)) % count;
    } else {
        // `fromAt` is the first stop after the focused item.
        next = forward ? fromAt % count : (fromAt + count - 1) % count;
    }
    QQuickItem* stop = stops[static_cast<std::size_t>(next)];
    stop->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (QQuickItem* page = platform::webPageOf(stop)) narrator_->focusEntered(page);
}

void ContainerView::giveFocusBack() {
    if (focusBefore_ && focusBefore_->window() == window_ && focusBefore_->isVisible()) {
        focusBefore_->forceActiveFocus(Qt::OtherFocusReason);
    } else if (hasActiveFocus() || platform::isWithin(window_ ? window_->activeFocusItem() : nullptr, this)) {
        setFocus(false);
    }
}

bool ContainerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || dismissing_ || !isVisible()) return QQuickItem::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The host's shortcuts do not fire while the flow is shown; the key goes to the flow.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            keepFocus();
            auto* key = static_cast<QKeyEvent*>(event);
            QQuickItem* focused = window_->activeFocusItem();
            if (QQuickItem* page = platform::webPageOf(focused)) return passToPage(*page, *key);
            if (!isTabKey(*key)) return false;
            moveFocus(focused, isForwardTab(*key));
            return true;
        }
        case QEvent::KeyRelease:
            keepFocus();
            return false;
        default:
            return false;
    }
}

bool ContainerView::passToPage(QQuickItem& page, const QKeyEvent& key) {
    const std::unique_ptr<QKeyEvent> form = platform::pageFormOf(key);
    if (!form) {
        keyGiven(page, key);
        return false;
    }
    QCoreApplication::sendEvent(window_, form.get());
    return true;
}

void ContainerView::keyGiven(QQuickItem& page, const QKeyEvent& key) {
    narrator_->keyGiven(&page, isTabKey(key));
    // The page moves its own focus; at its end it passes the focus on (see keepFocus).
    if (isTabKey(key)) pageTabForward_ = isForwardTab(key);
}

// Keys that no control of the flow took stop here, short of the host's items.
void ContainerView::keyPressEvent(QKeyEvent* event) { event->accept(); }

void ContainerView::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void ContainerView::followWindowSize() {
    if (auto* content = parentItem()) setSize(content->size());
}

bool ContainerView::stopHoldingTheKeyboard() {
    if (dismissing_) return false;
    dismissing_ = true;
    if (window_) window_->removeEventFilter(this);
    // The flow has ended: the focus goes back where it was when the flow began, and the host's
    // items are offered to assistive technology again.
    modal_.reset();
    giveFocusBack();
    return true;
}

void ContainerView::removeAtOnce() {
    stopHoldingTheKeyboard();
    if (fade_) fade_->stop();
    setVisible(false);
    deleteLater();
}

void ContainerView::dismiss(std::function<void()> done) {
    if (!stopHoldingTheKeyboard()) return;
    if (fade_) fade_->stop();
    auto* fadeOut = new QPropertyAnimation(this, "opacity", this);
    fadeOut->setDuration(static_cast<int>(transition_.count()));
    fadeOut->setStartValue(opacity());
    fadeOut->setEndValue(0.0);
    fade_ = fadeOut;
    // Queued, so the caller's call finishes before anything is ended, even with no fade at all.
    connect(fadeOut, &QAbstractAnimation::finished, this, [this, done = std::move(done)] {
        setVisible(false);
        keepFocus();
        deleteLater();
        if (done) done();
    }, Qt::QueuedConnection);
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace zelvoSDK
