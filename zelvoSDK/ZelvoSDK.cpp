/*
 * Passes a host's calls on to one SDKInteractor, which runs the payment flows, and answers for the
 * version texts. The constructors all end in the one that takes an interactor, so the process-wide
 * preparation is done there alone.
 */
#include "zelvoSDK/ZelvoSDK.h"

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "zelvoSDK/startup/PaymentView.h"
#include "zelvoSDK/startup/QtHost.h"
#include "zelvoSDK/startup/SDKInteractor.h"
#include "zelvoSDK/startup/ViewsWarmUp.h"

// The screens' QML module is compiled into the SDK.
Q_IMPORT_QML_PLUGIN(mobileSDK_UIPlugin)

namespace zelvoSDK {

ZelvoSDK::ZelvoSDK(std::string apiHost, std::string wsHost)
    : ZelvoSDK(std::make_shared<SDKInteractor>(
          tazu::core::TAZUCoreSessionConfig::release(std::move(apiHost), std::move(wsHost)))) {}

ZelvoSDK::ZelvoSDK() : ZelvoSDK(ZELVO_DEFAULT_API_HOST, ZELVO_DEFAULT_WS_HOST) {}

// In the body the plain name means the parameter, which is empty after the move; code added there
// must use this->interactor.
ZelvoSDK::ZelvoSDK(std::shared_ptr<SDKInteractor> interactor) : interactor(std::move(interactor)) {
    // Before any flow's threads run, and before the host's first page unless it showed one already.
    offerWebPagesToAssistiveTechnology();
    // Before the host's window shows, unless it showed one already.
    makeQtQuickTypesKnown();
    // Matched by sdkObjectGone in the destructor. Copying is deleted, so the two calls stay
    // paired.
    sdkObjectMade();
}

ZelvoSDK::~ZelvoSDK() { sdkObjectGone(); }

void ZelvoSDK::presentPayment(QQuickWindow* presenter, std::shared_ptr<PaymentOptions> paymentOptions,
                              Completion completion) {
    // A null window is passed on as a null item, so the interactor still receives the completion.
    presentPayment(presenter ? presenter->contentItem() : nullptr, std::move(paymentOptions), std::move(completion));
}

void ZelvoSDK::presentPayment(QQuickItem* presenter, std::shared_ptr<PaymentOptions> paymentOptions,
                              Completion completion) {
    interactor->startPaymentFlow(presenter, std::move(paymentOptions), std::move(completion));
}

QQuickItem* ZelvoSDK::getPaymentView(std::shared_ptr<PaymentOptions> paymentOptions, Completion completion,
                                     QQuickItem* parent) {
    // Comes before the view is made, because a Qt Quick item belongs to the GUI thread, and before
    // the completion is moved away.
    if (SDKInteractor::refusedOffGuiThread(completion)) return nullptr;
    return new PaymentView(interactor, std::move(paymentOptions), std::move(completion), parent);
}

const std::string& ZelvoSDK::sdkVersion() {
    // Made on the first call, which C++ keeps thread-safe, and kept afterwards, so the returned
    // reference stays good.
    static const std::string version = ZELVO_SDK_VERSION;
    return version;
}

const std::string& ZelvoSDK::buildNumber() {
    static const std::string number = ZELVO_SDK_BUILD_NUMBER;
    return number;
}

const std::string& ZelvoSDK::coreVerion() {
    static const std::string version = tazu::core::TAZUCoreSession::metadata().version;
    return version;
}

const std::string& ZelvoSDK::kSDKInitErrorCodeKey() {
    static const std::string key = "SDKInitErrorCode";
    return key;
}

}  // namespace zelvoSDK
