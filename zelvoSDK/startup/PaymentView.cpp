#include "zelvoSDK/startup/PaymentView.h"

#include <utility>

#include <QQuickWindow>

namespace zelvoSDK {

PaymentView::PaymentView(std::weak_ptr<SDKInteractor> interactor, std::shared_ptr<const PaymentOptions> options,
                         PaymentCompletion completion, QQuickItem* parent)
    : QQuickItem(parent),
      interactor_(std::move(interactor)),
      options_(std::move(options)),
      completion_(std::move(completion)) {
    setObjectName(QStringLiteral("zelvoPaymentView"));
    // A view made with its parent is already in its scene when the base class returns, and the
    // scene change that placed it reached only the base class. Once the host has the view in
    // hand, look again.
    if (parent) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                watchWindow(window());
                appearanceMayHaveChanged();
            },
            Qt::QueuedConnection);
    }
}

PaymentView::~PaymentView() {
    if (auto flow = ownFlow_.lock(); flow && flow->running()) {
        flow->abandon(kPaymentViewDestroyed);
    } else if (!askedForAFlow_ && completion_) {
        // Gone before it was ever shown (its parent deleted in the turn that made it, say).
        std::make_shared<PaymentFlow>(std::move(completion_))->abandon(kPaymentViewDestroyed);
    }
}

void PaymentView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) watchWindow(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) appearanceMayHaveChanged();
}

// A window that closes and shows again is a new appearance, as it is for the presented flow.
void PaymentView::watchWindow(QQuickWindow* shownIn) {
    disconnect(windowShown_);
    if (shownIn) {
        windowShown_ = connect(shownIn, &QWindow::visibleChanged, this, [this] { appearanceMayHaveChanged(); });
    }
}

void PaymentView::appearanceMayHaveChanged() {
    const bool shown = window() != nullptr && window()->isVisible() && isVisible();
    if (shown == appeared_) return;
    appeared_ = shown;
    if (!shown) return;
    if (auto flow = ownFlow_.lock(); flow && flow->onScreen()) return;
    auto interactor = interactor_.lock();
    if (!interactor) return;
    askedForAFlow_ = true;
    ownFlow_ = interactor->startPaymentFlow(this, options_, completion_);
}

}  // namespace zelvoSDK
