#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "mobileSDK_UI/root/PaymentFlowFinishedReason.h"
#include "zelvoSDK/records/PaymentOptions.h"
#include "zelvoSDK/records/PaymentResult.h"

class QQuickItem;
class QQuickWindow;

namespace tazu::core {
class HttpTransport;
class TAZUCoreSession;
class TAZUCoreSessionConfig;
struct Runtime;
}  // namespace tazu::core

namespace zelvoSDK {

class ContainerView;

using PaymentCompletion = std::function<void(const PaymentResult&)>;

// The message of the refusal a second flow gets while one is shown.
inline constexpr const char* kFlowAlreadyShown = "A payment flow is already shown";
// The message of the refusal of a presenter that is in no window.
inline constexpr const char* kPresenterNotInWindow = "The presenter is not shown in a window";
// The message of the refusal of a window that is still not shown when the event loop turns after
// the call.
inline constexpr const char* kWindowNotShown = "The window to show the payment flow in is not shown";
// The message of the refusal of a flow asked for from a thread other than Qt's GUI thread.
inline constexpr const char* kNotOnGuiThread = "The payment flow must be started on the GUI thread";
// The messages of a flow that ends because what showed it went away.
inline constexpr const char* kWindowDestroyed = "The window showing the payment flow was destroyed";
inline constexpr const char* kPaymentViewDestroyed = "The view showing the payment flow was destroyed";

// How flows run; the defaults are production's. Tests and benchmarks run flows on their own
// loop or clock, with shorter mock steps and transitions, or against a local server.
struct FlowSettings {
    // Null: Qt's event loop, the worker pool and the steady clock.
    std::shared_ptr<const tazu::core::Runtime> runtime;
    // Null: the process-wide HTTPS engine.
    std::shared_ptr<const tazu::core::HttpTransport> transport;
    // The time each step of a mock flow takes.
    std::chrono::milliseconds mockStep{2000};
    // The fade of the container in and out.
    std::chrono::milliseconds transition{250};
};

// One flow from its start to its one result. Its completion is its own: a later flow never
// takes it over, and it is called once, with the first end reported.
class PaymentFlow final : public std::enable_shared_from_this<PaymentFlow> {
public:
    explicit PaymentFlow(PaymentCompletion completion) : completion_(std::move(completion)) {}

    // Until its completion is called.
    bool running() const { return running_; }
    // Running, and its screens are still seen: its window has not hidden.
    bool onScreen() const { return running_ && !hidden_; }
    // Ends the flow with `result`; later calls do nothing.
    void complete(const PaymentResult& result);
    // Ends the flow because what showed it went away: its screens go, and the completion hears
    // 500 with `illegalState` and `message`, unless the flow was already ending with a result.
    void abandon(const std::string& message);
    // The window that shows the flow was closed or hidden: the flow ends as the customer's own
    // confirmed "Cancel payment" ends it (the payment's result when it has one, else closed by
    // the user). Qt is still hiding the window when it says so, and the host may delete the
    // window in its completion: the completion is posted, and so comes after Qt has returned
    // from the hiding and ahead of the quit Qt posts when that was the last window.
    void windowHidden();
    // The application's event loop has ended (a quit, which closes the windows first, or an
    // exit(), which leaves them shown): the flow ends as a closed window ends it, its screens go
    // at once, and it completes on the way out of exec(), since the loop may never turn again to
    // run a posted completion. A flow started after that (from such a completion) is the host's
    // next one and goes on.
    void applicationQuits();

    // The flow on screen now, if any: only one flow is shown at a time in a process.
    static std::shared_ptr<PaymentFlow> shown();

private:
    friend class SDKInteractor;

    // Takes the screens away, then completes with `result`. Only the first end counts.
    void end(const PaymentResult& result);
    // Completes with `result` from the event loop, where the host's completion may do anything
    // it may do in a slot; should the loop end first, before exec() returns.
    void completeLater(const PaymentResult& result);
    // The same on the way out of exec(), after its loop has ended.
    void completeBeforeExecReturns(const PaymentResult& result);
    // From the event loop, or on the way out of exec() once its loop has ended.
    void completeSoon(const PaymentResult& result);
    // Ends the flow as the customer's confirmed leaving does, with its screens gone at once.
    void leaveAtOnce();
    // The container went without being dismissed: its window was destroyed.
    void containerDestroyed();

    PaymentCompletion completion_;
    QPointer<ContainerView> container_;
    // Ends the flow's screens as though the customer had confirmed leaving.
    std::function<void()> leave_;
    std::optional<PaymentResult> pending_;
    bool running_ = true;
    bool ending_ = false;
    // Nothing of the flow is seen any more: its end takes no fade and no turn of the event loop.
    bool hidden_ = false;
    // The host's event loop ended while the flow ran: a posted completion might never run.
    bool loopEnded_ = false;
};

// Runs the start and the end of every flow of one ZelvoSDK.
class SDKInteractor final : public std::enable_shared_from_this<SDKInteractor> {
public:
    // `tazuConfig` says which provider hosts a flow with mock mode off talks to.
    explicit SDKInteractor(std::shared_ptr<const tazu::core::TAZUCoreSessionConfig> tazuConfig,
                           FlowSettings settings = {});

    // Starts a flow presented over `presenter`'s window. Returns the flow, or null when it could
    // not start; its completion then hears why from the event loop (on the GUI thread, also when
    // the call came from another thread). A window that is not shown yet is looked at again when
    // the event loop turns (the host may show it right after this call): shown then, the flow
    // starts there; else it is refused.
    std::shared_ptr<PaymentFlow> startPaymentFlow(QQuickItem* presenter, std::shared_ptr<const PaymentOptions> options,
                                                  PaymentCompletion completion);

    // The configuration a flow with these options runs on; mock mode is chosen per flow.
    std::shared_ptr<tazu::core::TAZUCoreSessionConfig> configFor(const PaymentOptions& options) const;

    // The result the host gets for an end of the flow.
    static PaymentResult makePaymentResult(const mobileSDK_UI::PaymentFlowFinishedReason& reason);

    // Refuses a call from a thread other than the GUI thread: `completion` hears so on the GUI
    // thread. True when the call was refused.
    static bool refusedOffGuiThread(PaymentCompletion& completion);

    const std::shared_ptr<const tazu::core::TAZUCoreSessionConfig> tazuConfig;
    const FlowSettings settings;

private:
    enum class HiddenWindow { WaitATurn, Refuse };
    std::shared_ptr<PaymentFlow> start(QQuickItem* presenter, std::shared_ptr<const PaymentOptions> options,
                                       PaymentCompletion completion, HiddenWindow hidden);
    static void registerServices(const std::shared_ptr<tazu::core::TAZUCoreSession>& session);
};

// The application data a flow's requests carry: the SDK's version, the host's bundle id and
// name as registered, else made from Qt's application name and organisation domain.
struct HostApplicationData {
    std::optional<std::string> bundleId;
    std::optional<std::string> appName;
};
HostApplicationData hostApplicationData();

}  // namespace zelvoSDK
