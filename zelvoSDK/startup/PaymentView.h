#pragma once

#include <memory>

#include <QQuickItem>

#include "zelvoSDK/startup/SDKInteractor.h"

namespace zelvoSDK {

// The view a host places in its own scene instead of asking for the flow to be presented. Each
// time it appears (visible in a shown window) with no flow of its own on screen, it starts one
// presented over its window, with the options and completion it was made with. It keeps its
// SDK weakly: once the host has let the SDK go, it starts nothing.
class PaymentView final : public QQuickItem {
public:
    PaymentView(std::weak_ptr<SDKInteractor> interactor, std::shared_ptr<const PaymentOptions> options,
                PaymentCompletion completion, QQuickItem* parent = nullptr);
    // A flow this view started and that is still running ends with it. A view that goes before
    // it ever asked for a flow reports that once, so its completion is never left waiting.
    ~PaymentView() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void appearanceMayHaveChanged();
    void watchWindow(QQuickWindow* shownIn);

    std::weak_ptr<SDKInteractor> interactor_;
    std::shared_ptr<const PaymentOptions> options_;
    PaymentCompletion completion_;
    std::weak_ptr<PaymentFlow> ownFlow_;
    QMetaObject::Connection windowShown_;
    bool appeared_ = false;
    bool askedForAFlow_ = false;
};

}  // namespace zelvoSDK
