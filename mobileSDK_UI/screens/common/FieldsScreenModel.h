#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/FormScreenTexts.h"
#include "mobileSDK_UI/screens/common/ScreenOverview.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// What the customer-fields and clarification screens show alike: the card for the action, the
// pay button's texts and the recurring note. `TokenizeKind` is the button of a Tokenize, which
// the two screens word differently. The overview is built once per payment (see
// FormOverviewCache); a screen tells QML of it through its own `overviewChanged`.
template <typename Intent, PayButtonStyle::Kind TokenizeKind>
class FieldsScreenModel : public ChildViewModel<RootStateView, Intent> {
public:
    using ChildViewModel<RootStateView, Intent>::ChildViewModel;

    QVariantMap overview() const {
        const auto root = this->state();
        return root ? overview_.of(*root) : QVariantMap{};
    }
    // Whether the last state change changed the overview.
    bool overviewIsStale() const {
        const auto root = this->state();
        return root && overview_.isStale(*root);
    }
    QString buttonTitle() const {
        const auto root = this->state();
        return root ? payButtonTitle(formButtonStyle(*root, TokenizeKind)) : QString();
    }
    QString buttonAmount() const {
        const auto root = this->state();
        return root ? payButtonAmountText(formButtonStyle(*root, TokenizeKind)) : QString();
    }
    QVariant recurringDisclaimer() const {
        const auto root = this->state();
        return root ? recurringDisclaimerText(*root) : QVariant();
    }

protected:
    RootStateView mapState(const RootState& state) const override { return state; }

private:
    mutable FormOverviewCache overview_;
};

}  // namespace mobileSDK_UI
