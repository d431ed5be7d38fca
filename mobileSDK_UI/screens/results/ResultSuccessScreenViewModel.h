#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// The success screen's view model: the title by action, the card and table of the payment, and
// Done, which ends the flow at once.
class ResultSuccessScreenViewModel : public ChildViewModel<RootStateView, ResultSuccessScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // See resultContent().
    Q_PROPERTY(QVariantMap content READ content NOTIFY stateChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString title() const;
    QVariantMap content() const;

    Q_INVOKABLE void close() { dispatch(ResultSuccessScreenIntent::Close); }

protected:
    RootStateView mapState(const RootState& state) const override { return state; }
    std::optional<RootIntent> mapIntent(const ResultSuccessScreenIntent& intent) const override {
        return RootIntent{RootIntent::SuccessScreenIntent{intent}};
    }
};

}  // namespace mobileSDK_UI
