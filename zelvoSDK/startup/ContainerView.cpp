#include "zelvoSDK/startup/ContainerView.h"

#include <utility>

#include <QPropertyAnimation>
#include <QQuickWindow>

namespace zelvoSDK {

ContainerView::ContainerView(QQuickWindow& window, std::unique_ptr<QQuickItem> rootView,
                             std::chrono::milliseconds transition)
    : QQuickItem(window.contentItem()), transition_(transition) {
    setObjectName(QStringLiteral("zelvoPaymentContainer"));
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

    auto* fadeIn = new QPropertyAnimation(this, "opacity", this);
    fadeIn->setDuration(static_cast<int>(transition_.count()));
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fade_ = fadeIn;
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}

ContainerView::~ContainerView() = default;

void ContainerView::followWindowSize() {
    if (auto* content = parentItem()) setSize(content->size());
}

void ContainerView::dismiss(std::function<void()> done) {
    if (dismissing_) return;
    dismissing_ = true;
    if (fade_) fade_->stop();
    auto* fadeOut = new QPropertyAnimation(this, "opacity", this);
    fadeOut->setDuration(static_cast<int>(transition_.count()));
    fadeOut->setStartValue(opacity());
    fadeOut->setEndValue(0.0);
    fade_ = fadeOut;
    // Queued, so the caller's call finishes before anything is ended, even with no fade at all.
    connect(fadeOut, &QAbstractAnimation::finished, this, [this, done = std::move(done)] {
        setVisible(false);
        deleteLater();
        if (done) done();
    }, Qt::QueuedConnection);
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace zelvoSDK
