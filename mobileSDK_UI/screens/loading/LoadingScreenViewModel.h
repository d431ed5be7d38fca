#pragma once

#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"

namespace mobileSDK_UI {

// The loading screen shows nothing of the state.
struct LoadingScreenState {};

// The loading screen's view model: its one action asks to close the flow.
class LoadingScreenViewModel : public ChildViewModel<LoadingScreenState, LoadingScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChildViewModel::ChildViewModel;

    Q_INVOKABLE void close() { dispatch(LoadingScreenIntent::Close); }

protected:
    LoadingScreenState mapState(const RootState&) const override { return {}; }
    std::optional<RootIntent> mapIntent(const LoadingScreenIntent& intent) const override {
        return RootIntent{RootIntent::LoadingScreenIntent{intent}};
    }
};

}  // namespace mobileSDK_UI
