#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"

namespace mobileSDK_UI {

// A view model whose state is the root state and whose intents are root intents: what the root
// view, the navigation component and every screen view model work with. For QML it also shows
// the state's alert and answers its buttons.
class RootViewModelProtocol : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view factory")

    Q_PROPERTY(bool alertShown READ alertShown NOTIFY stateChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY stateChanged)
    // Null when the alert has no message.
    Q_PROPERTY(QVariant alertMessage READ alertMessage NOTIFY stateChanged)
    // One map per button, in order: {"text": label, "isCancel": bool, "isDestructive": bool}.
    Q_PROPERTY(QVariantList alertButtons READ alertButtons NOTIFY stateChanged)
    // The alert comes without the customer's doing: it takes no press for a moment as it opens.
    Q_PROPERTY(bool alertArrivesUnasked READ alertArrivesUnasked NOTIFY stateChanged)
    // Every message the alert may say while it shows (empty: only its own); it keeps room for the longest.
    Q_PROPERTY(QStringList alertMessageRoom READ alertMessageRoom NOTIFY stateChanged)

public:
    using QObject::QObject;

    virtual const RootState& state() const = 0;
    virtual void dispatch(const RootIntent& intent) = 0;

    bool alertShown() const;
    QString alertTitle() const;
    QVariant alertMessage() const;
    QVariantList alertButtons() const;
    bool alertArrivesUnasked() const;
    QStringList alertMessageRoom() const;

    // Removes the alert from the state (alertClosed), then runs the button's action. Nothing
    // while no alert is shown or for an index the alert does not have.
    Q_INVOKABLE void pressAlertButton(int index);

    // A web page's own alert (`text` from the page at `origin`): shown as the flow's alert with
    // the page's host and its text as plain text of bounded length; `pageMessageAnswered` follows
    // once the customer has answered it, or at once when it is not shown.
    Q_INVOKABLE void showPageMessage(const QUrl& origin, const QString& text);
    // The web page stopped working (its renderer ended): its alert, if shown, goes with it, and
    // no `pageMessageAnswered` follows.
    Q_INVOKABLE void pageEnded();
    // The web page answers none of the customer's keys for a while, or what is typed into it
    // reaches nothing: the flow's alert asks the customer to wait for it or to cancel the payment,
    // and says what becomes of what was typed (`typed`, a TypedFate); `pageWaitChosen` follows the
    // first.
    Q_INVOKABLE void showPageNotResponding(int typed = 0);
    // The web page told as not responding answered: the notice, if shown, says so, says what of
    // what was typed reaches it (`typed`, a TypedFate) and leads back to the page.
    Q_INVOKABLE void pageRespondsAgain(int typed = 0);

Q_SIGNALS:
    void pageMessageAnswered();
    void pageWaitChosen();
    // Sent once per write of the whole state.
    void stateChanged();
};

}  // namespace mobileSDK_UI
