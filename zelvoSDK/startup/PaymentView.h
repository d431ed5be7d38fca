#pragma once

#include <memory>

#include <QQuickItem>

#include "zelvoSDK/startup/SDKInteractor.h"

namespace zelvoSDK {

// The view a host places in its own scene instead of asking for the flow to be presented. Each
// time it appears (shown in a window, visible) with no flow of its own running, it starts one
// presented over its window, with the options and completion it was made with. It keeps its
// SDK weakly: once the host has let the SDK go, it starts nothing.
class PaymentView final : public QQuickItem {
public:
    PaymentView(std::weak_ptr<SDKInteractor> interactor, std::shared_ptr<const PaymentOptions> options,
                PaymentCompletion completion, QQuickItem* parent = nullptr);
    // A flow this view started and that is still running ends with it.
    ~PaymentView() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void appearanceMayHaveChanged();

    std::weak_ptr<SDKInteractor> interactor_;
    std::shared_ptr<const PaymentOptions> options_;
    PaymentCompletion completion_;
    std::weak_ptr<PaymentFlow> ownFlow_;
    bool appeared_ = false;
};

}  // namespace zelvoSDK
