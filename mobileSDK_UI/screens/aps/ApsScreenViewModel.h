#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"

namespace mobileSDK_UI {

// The alternative method's payment page: its title and address, and when to start the payment.
// The payment is asked for once per attempt, at the first finished page outside the payment
// address (the page has sent the customer on); while the flow allows a retry, each such page asks
// again. The two flags live as long as the screen.
class ApsScreenViewModel : public ChildViewModel<RootStateView, ApsScreenIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // The method's payment address; empty when there is none or it does not parse.
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY flagsChanged)
    Q_PROPERTY(bool isStartedStatusCheck READ isStartedStatusCheck WRITE setIsStartedStatusCheck NOTIFY flagsChanged)
    // The page stopped working after it had loaded (its renderer ended); true for good.
    Q_PROPERTY(bool pageStopped READ pageStopped NOTIFY flagsChanged)

public:
    using ChildViewModel::ChildViewModel;

    QString title() const;
    QUrl pageUrl() const;
    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool value);
    bool isStartedStatusCheck() const { return isStartedStatusCheck_; }
    void setIsStartedStatusCheck(bool value);

    // A load finished at `url` (a text, or undefined when unknown).
    Q_INVOKABLE void pageFinished(const QVariant& url);
    bool pageStopped() const { return pageStopped_; }
    // The page's renderer ended.
    Q_INVOKABLE void rendererEnded();
    // Asks first while there is a page to go on with; leaves at once once it stopped working.
    Q_INVOKABLE void close() { dispatch(pageStopped_ ? ApsScreenIntent::Leave : ApsScreenIntent::Close); }

Q_SIGNALS:
    void flagsChanged();

protected:
    RootStateView mapState(const RootState& state) const override { return state; }
    std::optional<RootIntent> mapIntent(const ApsScreenIntent& intent) const override {
        return RootIntent{RootIntent::ApsScreenIntent{intent}};
    }

private:
    bool isLoading_ = false;
    bool isStartedStatusCheck_ = false;
    bool pageStopped_ = false;
};

}  // namespace mobileSDK_UI
