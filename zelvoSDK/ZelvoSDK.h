#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zelvoSDK/Export.h"
#include "zelvoSDK/records/PaymentOptions.h"
#include "zelvoSDK/records/PaymentResult.h"

class QQuickItem;
class QQuickWindow;

namespace zelvoSDK {

class SDKInteractor;

// The SDK's entry point. A host makes one with the provider's two hosts and starts a payment
// flow from Qt's GUI thread, either presented over one of its windows or through a view it
// places in its own scene. One flow is shown at a time; each flow calls its own completion once,
// on the GUI thread, with the flow's one result. A flow asked for from any other thread starts
// nothing: its completion gets status 500 with illegalState ("The payment flow must be started
// on the GUI thread") on the GUI thread, and the SDK stays ready for the next call.
//
// When the window that shows a flow is closed or hidden, the flow ends as the customer's own
// "Cancel payment" ends it: status 0 or 100 with the payment when the payment already has that
// result, 500 with the error when the flow was already showing a failure that ends it, else 200
// (closedByUser). The completion comes from the event loop once Qt has returned from the close,
// and before the application quits on the last window's close. Whatever ends the application's
// event loop while a flow is shown (a quit, which closes the windows first, also one in the turn
// of a close or in the window's closing, or QCoreApplication::exit() with any code, which leaves
// them shown) ends the flow the same way, its screens go at once, and its completion runs once,
// before exec() returns; so does a completion still on its way then (a refusal, say). In any completion the host may do what it may do in a slot:
// delete the window or the view, start the next flow, quit. The flow's
// requests and web pages stop, and the next flow starts normally. A window destroyed while it
// shows a flow ends it with status 500 and illegalState.
//
// The host calls QtWebEngineQuick::initialize() before it creates its application object, so
// that 3-D Secure pages can be shown. Making a ZelvoSDK sets QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY
// (unless the host has), so that screen readers read the pages: the engine reads it as the
// process makes its first web page. Where the web engine cannot start its pages (an application
// run as root with the engine's sandbox on), a flow that comes to one shows the customer an error
// and ends with 500 and illegalState, whose message names the cause and the way out.
class ZELVO_EXPORT ZelvoSDK {
public:
    using Completion = std::function<void(const PaymentResult&)>;

    // The hosts of the payment provider's REST API and WebSocket endpoint: host names without a
    // scheme.
    ZelvoSDK(std::string apiHost, std::string wsHost);
    // The same with the hosts this build was configured with.
    ZelvoSDK();
    // For the SDK's own tests: a prepared interactor.
    explicit ZelvoSDK(std::shared_ptr<SDKInteractor> interactor);
    ~ZelvoSDK();

    ZelvoSDK(const ZelvoSDK&) = delete;
    ZelvoSDK& operator=(const ZelvoSDK&) = delete;

    // Shows the flow over the whole of `presenter` (a window, or any item in one) and calls
    // `completion` when it ends. While another flow is shown this flow does not start: its
    // completion gets status 500 with illegalState. A window not shown yet may be shown right
    // after this call, in the same turn of the event loop; one still not shown when the loop turns
    // gets status 500 with illegalState ("The window to show the payment flow in is not shown").
    // Options the SDK refuses end the flow at once with status 500 and illegalArguments, before
    // any request.
    void presentPayment(QQuickWindow* presenter, std::shared_ptr<PaymentOptions> paymentOptions,
                        Completion completion = {});
    void presentPayment(QQuickItem* presenter, std::shared_ptr<PaymentOptions> paymentOptions,
                        Completion completion = {});

    // A view for the host's scene (owned by `parent`, or by the caller when it has none). Each
    // time it appears (visible in a shown window) with no flow of its own running it starts a
    // flow presented over its window, however it was placed there; nothing happens before that.
    // Its window closing ends its flow as above, and showing the window again starts a new one.
    // When the view goes (with its parent, say) while its flow runs, or before it ever started
    // one, its completion gets status 500 with illegalState once. Called from another thread
    // than the GUI thread it gives null, and the completion hears the refusal.
    QQuickItem* getPaymentView(std::shared_ptr<PaymentOptions> paymentOptions, Completion completion = {},
                               QQuickItem* parent = nullptr);

    // The SDK's version and build number, and the core's version.
    static const std::string& sdkVersion();
    static const std::string& buildNumber();
    static const std::string& coreVerion();
    // Published for hosts; the SDK reads it nowhere.
    static const std::string& kSDKInitErrorCodeKey();

    const std::shared_ptr<SDKInteractor> interactor;
};

}  // namespace zelvoSDK
