#include "mobileSDK_UI/root/ChildViewModel.h"

namespace mobileSDK_UI {

void ChildViewModelBase::setParentViewModel(RootViewModelProtocol* parentViewModel) {
    if (parentViewModel_ || !parentViewModel) return;
    parentViewModel_ = parentViewModel;
    // Queued: a child hears of a change on a later pass of the event loop, never inside the
    // root's own signal, and a child deleted in between hears nothing.
    connect(parentViewModel, &RootViewModelProtocol::stateChanged, this, &ChildViewModelBase::stateChanged,
            Qt::QueuedConnection);
    Q_EMIT parentViewModelChanged();
    Q_EMIT stateChanged();
}

}  // namespace mobileSDK_UI
