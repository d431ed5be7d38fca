#pragma once

#include <memory>

#include <QUrl>

#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/root/RootViewModel.h"
#include "mobileSDK_UI/root/SDKScreen.h"

class QQmlEngine;
class QQuickItem;

namespace mobileSDK_UI {

// The UI's entry for the facade, and where screens are found.
class ViewFactory {
public:
    ViewFactory() = delete;

    // Prepares the texts and colours of one flow and returns its root view, whose root view
    // model has already subscribed to `initPublisher`. Registers the translations manager and
    // installs the dark or light scheme with the host's brand colour, replacing those of an
    // earlier flow. `onDismiss` is called once, when the flow ends. The caller owns the view;
    // the view owns its view model. Null when the view cannot be made.
    static std::unique_ptr<QQuickItem> assembleRootView(QQmlEngine& engine,
                                                        std::shared_ptr<const PaymentOptions> paymentOptions,
                                                        InitPublisher initPublisher, OnFlowFinished onDismiss);

    // The QML file of a screen: "<ScreenName>.qml" anywhere under the module's "screens"
    // folder ("PaymentMethodsScreen.qml" for paymentMethods). Empty for none and for a screen
    // that has no file; the navigation then shows an empty card.
    static QUrl screenSource(SDKScreen screen);
};

}  // namespace mobileSDK_UI
