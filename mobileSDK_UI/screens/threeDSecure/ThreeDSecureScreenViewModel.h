#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// The 3-D Secure screen's view model: the issuer's page to show and what to do with each page
// that finishes loading. It reports every finished address to the flow and never judges one;
// the core compares them with the page's return address.
class ThreeDSecureScreenViewModel : public ChildViewModel<RootStateView, ThreeDSecureScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

    // The page's HTML and the address it came from; both empty unless the page has HTML and a
    // load address that parses.
    Q_PROPERTY(QString pageHtml READ pageHtml NOTIFY stateChanged)
    Q_PROPERTY(QUrl pageBaseUrl READ pageBaseUrl NOTIFY stateChanged)
    // The page stopped working after it had loaded (its renderer ended); true for good. Never
    // for a frictionless page: the customer never acts on it, so nothing of it has stopped for them.
    Q_PROPERTY(bool pageStopped READ pageStopped NOTIFY pageStoppedChanged)
    // The page works without the customer (a frictionless page): the spinner stands in its place
    // from the moment it is there until the flow moves on, loaded or not, so nothing of it is
    // ever seen or reached.
    Q_PROPERTY(bool hidesPage READ hidesPage NOTIFY stateChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString pageHtml() const;
    QUrl pageBaseUrl() const;

    bool hidesPage() const;
    // A load finished at `url` (a text, or undefined when the view does not know it): sends it
    // to the flow when known.
    Q_INVOKABLE void pageFinished(const QVariant& url);
    // The page is going to its return address, which is not loaded but reported as reached.
    Q_INVOKABLE bool isReturnAddress(const QString& url) const;
    // The page failed to load, or its renderer ended: answers whether the screen shows the
    // failure in its place. A frictionless page, which runs without the customer, shows none
    // and stays hidden behind the spinner while the flow goes on.
    Q_INVOKABLE bool pageFailed() const;
    bool pageStopped() const { return pageStopped_; }
    // The page's renderer ended.
    Q_INVOKABLE void rendererEnded();
    // Asks first while there is a page to go on with; leaves at once once it stopped working.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void pageStoppedChanged();

protected:
    RootStateView mapState(const RootState& state) const override { return state; }
    std::optional<RootIntent> mapIntent(const ThreeDSecureScreenIntent& intent) const override {
        return RootIntent{RootIntent::ThreeDSecureScreenIntent{intent}};
    }

private:
    std::shared_ptr<const ThreeDSecurePage> page() const;

    bool pageStopped_ = false;
};

}  // namespace mobileSDK_UI
