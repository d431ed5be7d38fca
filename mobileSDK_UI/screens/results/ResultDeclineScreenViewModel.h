#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// The decline screen's view model: the title by action, the provider's message, the card and
// table of the payment, and the way on: Try again (with a close that asks first) when the decline
// allows another attempt, else Close, which ends the flow at once.
class ResultDeclineScreenViewModel : public ChildViewModel<RootStateView, ResultDeclineScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // Null when there is no message to show.
    Q_PROPERTY(QVariant message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool canTryAgain READ canTryAgain NOTIFY stateChanged)
    Q_PROPERTY(QString mainButtonTitle READ mainButtonTitle NOTIFY stateChanged)
    // See resultContent().
    Q_PROPERTY(QVariantMap content READ content NOTIFY stateChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString title() const;
    QVariant message() const;
    bool canTryAgain() const;
    QString mainButtonTitle() const;
    QVariantMap content() const;

    // Each decides by the retry rule at the moment of the tap.
    Q_INVOKABLE void mainButtonTapped();
    Q_INVOKABLE void closeButtonTapped();

protected:
    RootStateView mapState(const RootState& state) const override { return state; }
    std::optional<RootIntent> mapIntent(const ResultDeclineScreenIntent& intent) const override {
        return RootIntent{RootIntent::DeclineScreenIntent{intent}};
    }
};

}  // namespace mobileSDK_UI
