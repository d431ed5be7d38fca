#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "mobileSDK_UI/root/RootViewModelProtocol.h"

namespace mobileSDK_UI {

// The part of every child view model that QML sees: its parent, the root view model, set once
// when the view makes it, and the parent's change signal passed on one pass of the event loop
// later.
class ChildViewModelBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(mobileSDK_UI::RootViewModelProtocol* parentViewModel READ parentViewModel WRITE setParentViewModel
                   NOTIFY parentViewModelChanged)

public:
    explicit ChildViewModelBase(QObject* parent = nullptr) : QObject(parent) {}

    RootViewModelProtocol* parentViewModel() const { return parentViewModel_; }
    // A child keeps the first parent it is given.
    void setParentViewModel(RootViewModelProtocol* parentViewModel);

Q_SIGNALS:
    void parentViewModelChanged();
    // The root state changed; read the state again.
    void stateChanged();

private:
    QPointer<RootViewModelProtocol> parentViewModel_;
};

// A screen's or the navigation component's view model: shows a part of the root state and
// forwards its own intents to the root as root intents. Nothing is cached: every read maps the
// root's present state.
template <typename State, typename Intent>
class ChildViewModel : public ChildViewModelBase {
public:
    using ChildViewModelBase::ChildViewModelBase;

    // Nothing before the parent is set or after it is gone.
    std::optional<State> state() const {
        const auto* parent = parentViewModel();
        if (!parent) return std::nullopt;
        return mapState(parent->state());
    }

    // An intent that does not map to a root intent is dropped.
    void dispatch(const Intent& intent) {
        auto* parent = parentViewModel();
        if (!parent) return;
        if (auto mapped = mapIntent(intent)) parent->dispatch(*mapped);
    }

protected:
    virtual State mapState(const RootState& state) const = 0;
    virtual std::optional<RootIntent> mapIntent(const Intent& intent) const = 0;
};

}  // namespace mobileSDK_UI
