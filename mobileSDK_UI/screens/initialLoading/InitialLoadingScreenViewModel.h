#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// The text key of the first screen's title: the kind of operation.
std::string_view initialLoadingTitleKey(ActionType action);

// The first screen's view model: the title by action in the build's wording for the payment's
// language, and the close request.
class InitialLoadingScreenViewModel : public ChildViewModel<RootStateView, InitialLoadingScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString title() const;

    Q_INVOKABLE void close() { dispatch(InitialLoadingScreenIntent::Close); }

protected:
    RootStateView mapState(const RootState& state) const override { return state; }
    std::optional<RootIntent> mapIntent(const InitialLoadingScreenIntent& intent) const override {
        return RootIntent{RootIntent::InitialLoadingScreenIntent{intent}};
    }
};

}  // namespace mobileSDK_UI
