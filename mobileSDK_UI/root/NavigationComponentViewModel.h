#pragma once

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"

namespace mobileSDK_UI {

// The navigation component's view model: the screen to show, derived from the root state, and
// the component's close request.
class NavigationComponentViewModel
    : public ChildViewModel<NavigationComponentState, NavigationComponentIntent> {
    Q_OBJECT
    QML_ELEMENT

    // The screen's case name ("paymentMethods"); "none" without a parent.
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY stateChanged)
    // The QML file of that screen; empty when the screen has none (yet).
    Q_PROPERTY(QUrl screenSource READ screenSource NOTIFY stateChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString currentScreen() const;
    QUrl screenSource() const;

    Q_INVOKABLE void close() { dispatch(NavigationComponentIntent::Close); }

protected:
    NavigationComponentState mapState(const RootState& state) const override;
    std::optional<RootIntent> mapIntent(const NavigationComponentIntent& intent) const override;
};

}  // namespace mobileSDK_UI
