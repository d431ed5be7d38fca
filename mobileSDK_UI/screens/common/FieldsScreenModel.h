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
// the two screens word differently.
template <typename Intent, PayButtonStyle::Kind TokenizeKind>
class FieldsScreenModel : public ChildViewModel<RootStateView, Intent> {
public:
    using ChildViewModel<RootStateView, Intent>::ChildViewModel;

    QVariantMap overview() const {
        const auto root = this->state();
        return root ? formOverview(*root) : QVariantMap{};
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
};

}  // namespace mobileSDK_UI
