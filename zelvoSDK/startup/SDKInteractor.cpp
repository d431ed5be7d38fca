#include "zelvoSDK/startup/SDKInteractor.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QThread>

#include "Platform/MainBundle.h"
#include "Platform/Screen.h"
#include "Platform/qt/ScreenMetrics.h"
#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/UserAgentData.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/di/CommonInjector.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/utils/Duration.h"
#include "TazuCore/utils/Log.h"
#include "mobileSDK_UI/components/WebEngineStart.h"
#include "mobileSDK_UI/root/RootViewModel.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/services/ContractServices.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "zelvoSDK/adapters/CoreObjectAdapters.h"
#include "zelvoSDK/adapters/InteractorWrappers.h"
#include "zelvoSDK/adapters/PayRequestFactory.h"
#include "zelvoSDK/adapters/PaymentOptionsWrapper.h"
#include "zelvoSDK/proxies/DelegateProxies.h"
#include "zelvoSDK/proxies/FlowGuard.h"
#include "zelvoSDK/startup/ContainerView.h"
#include "zelvoSDK/startup/QtHost.h"

namespace zelvoSDK {
namespace {

namespace core = tazu::core;

std::weak_ptr<PaymentFlow>& shownFlow() {
    static std::weak_ptr<PaymentFlow> flow;
    return flow;
}

// Every flow whose completion has not run: one shown, and any whose end is still on its way.
std::vector<std::weak_ptr<PaymentFlow>>& unfinishedFlows() {
    static std::vector<std::weak_ptr<PaymentFlow>> flows;
    return flows;
}

// A call to the host that must run once: from the event loop, or, when the host's loop ends
// before it has run, on the way out of exec(). Its argument says which.
using HostCall = std::function<void(bool loopEnded)>;

struct PostedCalls {
    std::mutex mutex;
    // Calls posted and not yet run; a call that has run is empty.
    std::vector<std::shared_ptr<HostCall>> calls;
    QPointer<QCoreApplication> watched;
};

PostedCalls& postedCalls() {
    static PostedCalls posted;
    return posted;
}

void runOnce(const std::shared_ptr<HostCall>& call, bool loopEnded) {
    HostCall run;
    {
        std::lock_guard lock(postedCalls().mutex);
        run = std::exchange(*call, nullptr);
    }
    if (run) run(loopEnded);
}

// After its loop has ended, exec() still delivers the deletions posted until then, and only
// those: `call` rides on one.
void runBeforeExecReturns(std::function<void()> call) {
    auto* carrier = new QObject;
    QObject::connect(carrier, &QObject::destroyed, std::move(call));
    carrier->deleteLater();
}

void endFlowsAsTheApplicationQuits();

void watchTheApplicationQuit() {
    auto& posted = postedCalls();
    std::lock_guard lock(posted.mutex);
    auto* application = QCoreApplication::instance();
    if (!application || posted.watched == application) return;
    posted.watched = application;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, endFlowsAsTheApplicationQuits);
}

// Posts `call` to the event loop (from any thread; it runs on the GUI thread). A quit in the same
// turn, or an exit(), ends the loop before posted calls run, and the host may never turn it
// again: what is still posted then runs before exec() returns.
void callSoon(HostCall call) {
    auto once = std::make_shared<HostCall>(std::move(call));
    watchTheApplicationQuit();
    {
        auto& posted = postedCalls();
        std::lock_guard lock(posted.mutex);
        std::erase_if(posted.calls, [](const auto& waiting) { return !*waiting; });
        posted.calls.push_back(once);
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [once] { runOnce(once, false); }, Qt::QueuedConnection);
}

// Every unfinished flow ends as the loop ends and completes before exec() returns, after what
// was posted before: the host may never turn the loop again.
void endFlowsAsTheApplicationQuits() {
    std::vector<std::shared_ptr<HostCall>> waiting;
    {
        auto& posted = postedCalls();
        std::lock_guard lock(posted.mutex);
        waiting.swap(posted.calls);
    }
    for (auto& call : waiting) {
        runBeforeExecReturns([call = std::move(call)] { runOnce(call, true); });
    }
    for (const auto& weak : std::vector(unfinishedFlows())) {
        if (auto flow = weak.lock()) flow->applicationQuits();
    }
}

void watchTheApplicationQuit(const std::shared_ptr<PaymentFlow>& flow) {
    auto& flows = unfinishedFlows();
    std::erase_if(flows, [](const auto& weak) { return weak.expired() || !weak.lock()->running(); });
    flows.push_back(flow);
    watchTheApplicationQuit();
}

// Whether `window` was shown as the application's quit came, from now on while this lives: Qt's
// quit() closes the windows before its loop ends, exit() leaves them shown.
class ShownAtTheQuit final : public QObject {
public:
    explicit ShownAtTheQuit(QWindow& window) : window_(&window) { QCoreApplication::instance()->installEventFilter(this); }

    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && window_ && window_->isVisible()) {
            shown_ = true;
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    bool shown_ = false;
};

std::optional<std::string> nonEmpty(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

// The init request of the options: their payment information, their recurrent information in
// the core's form, and their additional fields under their wire names, in order.
std::shared_ptr<const core::InitRequest> makeInitRequest(const PaymentOptions& options) {
    std::shared_ptr<const core::RecurrentInfo> recurrent;
    if (const auto& info = options.recurrentInfo()) {
        // A recurrent record the core cannot hold never gets here: the flow is refused first.
        if (auto converted = makeCoreRecurrentInfo(*info)) recurrent = std::move(converted).value();
    }
    core::InitRequest::AdditionalFields fields;
    if (const auto& additional = options.additionalFields()) {
        for (const auto& field : *additional) {
            if (field) fields.push_back(std::make_shared<const core::CustomerFieldValue>(field->wireName(), field->value));
        }
    }
    return std::make_shared<const core::InitRequest>(options.paymentInfo(), std::move(recurrent), std::move(fields));
}

// The init event stream of a flow: every subscription runs the session's init use case anew
// through the flow's one proxy. It keeps the session alive for the root view model.
mobileSDK_UI::InitPublisher makeInitPublisher(const std::shared_ptr<core::TAZUCoreSession>& session,
                                              std::shared_ptr<const PaymentOptions> options) {
    std::weak_ptr<core::InitInteractor> interactor = session->getInitInteractor();
    auto proxy = std::make_shared<InitDelegateProxy>(FlowGuard(session, session->container().mainDispatcher()),
                                                     [interactor] {
                                                         if (auto live = interactor.lock()) live->cancel();
                                                     });
    return mobileSDK_UI::InitPublisher([proxy, options = std::move(options), session](const auto& subscriber) {
        proxy->attachSubscriberAndRun(subscriber, [&] {
            session->getInitInteractor()->execute(makeInitRequest(*options), proxy);
        });
    });
}

std::shared_ptr<const core::Payment> corePaymentOf(const std::shared_ptr<const mobileSDK_UI::Payment>& payment) {
    // Only a payment this facade made carries a core payment.
    if (auto wrapper = std::dynamic_pointer_cast<const TazuCorePaymentWrapper>(payment)) return wrapper->coreType;
    return nullptr;
}

// Hands a refusal to the completion from the event loop, never inside the host's call.
void refuse(PaymentCompletion completion, PaymentError error) {
    if (!completion) return;
    callSoon([completion = std::move(completion), error = std::move(error)](bool) {
        completion(makePaymentResultRecord(PaymentStatus::Error, error, nullptr));
    });
}

}  // namespace

bool SDKInteractor::refusedOffGuiThread(PaymentCompletion& completion) {
    // Qt's items, the QML engine and the flow's state belong to the GUI thread: nothing of a flow
    // may be made elsewhere, and the refusal travels to the GUI thread like any other.
    auto* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()) return false;
    refuse(std::move(completion), PaymentError(PaymentErrorCode::IllegalState, kNotOnGuiThread));
    return true;
}

void PaymentFlow::complete(const PaymentResult& result) {
    if (!running_) return;
    running_ = false;
    if (auto completion = std::exchange(completion_, nullptr)) completion(result);
}

void PaymentFlow::completeLater(const PaymentResult& result) {
    callSoon([self = shared_from_this(), result](bool) { self->complete(result); });
}

void PaymentFlow::completeBeforeExecReturns(const PaymentResult& result) {
    // A completion that already ran makes this do nothing.
    runBeforeExecReturns([self = shared_from_this(), result] { self->complete(result); });
}

void PaymentFlow::completeSoon(const PaymentResult& result) {
    if (loopEnded_) {
        completeBeforeExecReturns(result);
    } else {
        completeLater(result);
    }
}

void PaymentFlow::end(const PaymentResult& result) {
    if (ending_) return;
    ending_ = true;
    pending_ = result;
    if (hidden_) {
        if (container_) container_->removeAtOnce();
        completeSoon(result);
        return;
    }
    if (container_) {
        container_->dismiss([self = shared_from_this(), result] { self->complete(result); });
    } else {
        completeLater(result);
    }
}

void PaymentFlow::abandon(const std::string& message) {
    end(makePaymentResultRecord(PaymentStatus::Error, PaymentError(PaymentErrorCode::IllegalState, message), nullptr));
}

void PaymentFlow::leaveAtOnce() {
    hidden_ = true;
    // Keeps this flow alive while its screens let go of it.
    auto self = shared_from_this();
    if (ending_) {
        // It was already fading out with its result.
        if (container_) container_->removeAtOnce();
        if (pending_) completeSoon(*pending_);
        return;
    }
    if (auto leave = std::exchange(leave_, nullptr)) leave();
    // The screens could not say how the flow ends: the customer left before any result.
    end(makePaymentResultRecord(PaymentStatus::ClosedByUser, std::nullopt, nullptr));
}

void PaymentFlow::windowHidden() {
    if (!running_ || hidden_) return;
    leaveAtOnce();
}

void PaymentFlow::applicationQuits() {
    if (!running_) return;
    loopEnded_ = true;
    if (!hidden_) {
        // exit() ends the loop with the window still shown: no fade and no posted call would run.
        leaveAtOnce();
    } else if (pending_) {
        // Its window closed (a quit closes them first): its completion was posted to a loop that
        // has ended.
        completeBeforeExecReturns(*pending_);
    }
}

void PaymentFlow::containerDestroyed() {
    if (!running_) return;
    // A flow that was fading out keeps the result it was ending with.
    if (!pending_) {
        pending_ = makePaymentResultRecord(PaymentStatus::Error,
                                           PaymentError(PaymentErrorCode::IllegalState, kWindowDestroyed), nullptr);
    }
    ending_ = true;
    completeLater(*pending_);
}

std::shared_ptr<PaymentFlow> PaymentFlow::shown() {
    auto flow = shownFlow().lock();
    if (flow && flow->onScreen()) return flow;
    return nullptr;
}

SDKInteractor::SDKInteractor(std::shared_ptr<const core::TAZUCoreSessionConfig> tazuConfig, FlowSettings settings)
    : tazuConfig(std::move(tazuConfig)), settings(std::move(settings)) {}

std::shared_ptr<core::TAZUCoreSessionConfig> SDKInteractor::configFor(const PaymentOptions& options) const {
    const auto step = core::Duration::millis(settings.mockStep.count());
    std::shared_ptr<core::TAZUCoreSessionConfig> config;
    switch (options.mockModeType()) {
        case MockModeType::FullSuccessFlow:
            config = core::TAZUCoreSessionConfig::mockFullSuccessFlow(step);
            break;
        case MockModeType::FullDeclineFlow:
            config = core::TAZUCoreSessionConfig::mockFullDeclineFlow(step);
            break;
        default:
            // Each flow gets its own copy: a flow's user-agent data never changes under an
            // earlier session.
            config = std::make_shared<core::TAZUCoreSessionConfig>(*tazuConfig);
            break;
    }
    config->runtime = settings.runtime ? settings.runtime : qtRuntime();
    if (settings.transport) config->transport = settings.transport;
    return config;
}

void SDKInteractor::registerServices(const std::shared_ptr<core::TAZUCoreSession>& session) {
    mobileSDK_UI::registerContractServices(
        mobileSDK_UI::serviceLocator(),
        mobileSDK_UI::ContractServices{
            .validationService = std::make_shared<CoreValidationService>(),
            .cardExpiryFabric = std::make_shared<CardExpiryFabric>(),
            .payInteractor = std::make_shared<PayInteractorWrapper>(session),
            .payRequestFactory = std::make_shared<PayRequestFactory>(),
            .stringResourceManager = std::make_shared<StringResourceManagerAdapter>(session->getStringResourceManager()),
            .cardRemoveInteractor = std::make_shared<CardRemoveInteractorWrapper>(session),
        });
    mobileSDK_UI::serviceLocator().add<mobileSDK_UI::PageEngine>(std::make_shared<mobileSDK_UI::WebEnginePages>());
}

PaymentResult SDKInteractor::makePaymentResult(const mobileSDK_UI::PaymentFlowFinishedReason& reason) {
    using Reason = mobileSDK_UI::PaymentFlowFinishedReason;
    if (const auto* failed = std::get_if<Reason::WithError>(&reason.value)) {
        // The screens show a sentence per code; the core's own words go to the host and here.
        TAZU_LOG_DEBUG("ZelvoSDK", "The flow ended with " + std::string(mobileSDK_UI::rawValue(failed->error.code())) +
                                       ": " + failed->error.message());
        const auto code = static_cast<PaymentErrorCode>(static_cast<std::int64_t>(failed->error.code()));
        return makePaymentResultRecord(PaymentStatus::Error, PaymentError(code, failed->error.message()), nullptr);
    }
    if (const auto* success = std::get_if<Reason::Success>(&reason.value)) {
        return makePaymentResultRecord(PaymentStatus::Success, std::nullopt, corePaymentOf(success->payment));
    }
    if (const auto* decline = std::get_if<Reason::Decline>(&reason.value)) {
        return makePaymentResultRecord(PaymentStatus::Decline, std::nullopt, corePaymentOf(decline->payment));
    }
    return makePaymentResultRecord(PaymentStatus::ClosedByUser, std::nullopt, nullptr);
}

std::shared_ptr<PaymentFlow> SDKInteractor::startPaymentFlow(QQuickItem* presenter,
                                                             std::shared_ptr<const PaymentOptions> options,
                                                             PaymentCompletion completion) {
    return start(presenter, std::move(options), std::move(completion), HiddenWindow::WaitATurn);
}

std::shared_ptr<PaymentFlow> SDKInteractor::start(QQuickItem* presenter, std::shared_ptr<const PaymentOptions> options,
                                                  PaymentCompletion completion, HiddenWindow hidden) {
    if (refusedOffGuiThread(completion)) return nullptr;
    if (!options) {
        refuse(std::move(completion), PaymentError::illegalArgument("paymentOptions", "is missing"));
        return nullptr;
    }
    if (auto refusal = options->checkBeforeFlow()) {
        refuse(std::move(completion), *refusal);
        return nullptr;
    }
    QQuickWindow* window = presenter ? presenter->window() : nullptr;
    if (!window) {
        refuse(std::move(completion), PaymentError(PaymentErrorCode::IllegalState, kPresenterNotInWindow));
        return nullptr;
    }
    // A flow the customer cannot see must not hold the place of the one shown. A host may still
    // show the window right after its call, in the same turn.
    if (!window->isVisible() && hidden == HiddenWindow::WaitATurn) {
        callSoon([self = shared_from_this(), presenter = QPointer<QQuickItem>(presenter), options = std::move(options),
                  completion = std::move(completion),
                  shownAtTheQuit = std::make_shared<ShownAtTheQuit>(*window)](bool loopEnded) mutable {
            if (!loopEnded) {
                self->start(presenter.data(), std::move(options), std::move(completion), HiddenWindow::Refuse);
                return;
            }
            // The host's loop ended before the flow could show: shown by then (or as a quit came
            // and closed it), it ends as a flow shown when the loop ends does, before the customer
            // could do anything.
            const QQuickWindow* shownIn = presenter ? presenter->window() : nullptr;
            if ((shownIn && shownIn->isVisible()) || shownAtTheQuit->shown()) {
                completion(makePaymentResultRecord(PaymentStatus::ClosedByUser, std::nullopt, nullptr));
            } else {
                completion(makePaymentResultRecord(
                    PaymentStatus::Error, PaymentError(PaymentErrorCode::IllegalState, kWindowNotShown), nullptr));
            }
        });
        return nullptr;
    }
    if (!window->isVisible()) {
        refuse(std::move(completion), PaymentError(PaymentErrorCode::IllegalState, kWindowNotShown));
        return nullptr;
    }
    if (PaymentFlow::shown()) {
        refuse(std::move(completion), PaymentError(PaymentErrorCode::IllegalState, kFlowAlreadyShown));
        return nullptr;
    }

    // Mock mode, the device and the host application, as the requests report them.
    auto config = configFor(*options);
    platform::registerScreenSize(window->screen());
    const auto screen = platform::mainScreenSize();
    const auto host = hostApplicationData();
    config->userAgentData = std::make_shared<const core::UserAgentData>(
        std::make_shared<const core::DeviceScreenResolutionInfo>(screen.width, screen.height),
        std::make_shared<const core::ApplicationInfo>(std::string(ZELVO_SDK_VERSION), host.bundleId, host.appName));

    auto session = std::make_shared<core::TAZUCoreSession>(std::move(config));
    // The root view model and the translations read these while they are made.
    registerServices(session);

    auto flow = std::make_shared<PaymentFlow>(std::move(completion));
    shownFlow() = flow;
    watchTheApplicationQuit(flow);
    // The view model keeps its dismiss handler for as long as the screens live; the flow must not
    // be kept alive by its own screens.
    std::weak_ptr<PaymentFlow> weakFlow = flow;
    auto onDismiss = [weakFlow, self = shared_from_this()](const mobileSDK_UI::PaymentFlowFinishedReason& reason) {
        if (auto live = weakFlow.lock()) live->end(makePaymentResult(reason));
    };

    // The root view model subscribes to the init stream while it is made: the session opens now.
    QQmlEngine& engine = engineFor(presenter);
    auto rootView = mobileSDK_UI::ViewFactory::assembleRootView(
        engine, std::make_shared<const PaymentOptionsWrapper>(options),
        makeInitPublisher(session, options), std::move(onDismiss));
    if (!rootView) {
        flow->ending_ = true;
        flow->running_ = false;
        refuse(std::exchange(flow->completion_, nullptr),
               PaymentError(PaymentErrorCode::Unknown, "The payment screens could not be built"));
        return nullptr;
    }
    QPointer<mobileSDK_UI::RootViewModel> viewModel = rootView->findChild<mobileSDK_UI::RootViewModel*>();
    flow->leave_ = [viewModel] {
        if (viewModel) viewModel->leave();
    };
    auto* container = new ContainerView(*window, std::move(rootView), settings.transition);
    flow->container_ = container;
    goesBeforeItsEngine(*container, engine);
    // The container lives in the host's window: when the window goes, so do the screens and
    // everything the flow's end depended on. The connection holds the flow until then.
    QObject::connect(container, &QObject::destroyed, [flow] { flow->containerDestroyed(); });
    // A closed window is hidden, not destroyed, and with Qt's default the application quits
    // right after its last window closed: the flow ends as the window hides.
    QObject::connect(window, &QWindow::visibleChanged, container, [weakFlow](bool visible) {
        if (auto live = weakFlow.lock(); live && !visible) live->windowHidden();
    });
    if (flow->ending_) container->dismiss([] {});
    return flow;
}

HostApplicationData hostApplicationData() {
    const auto bundle = platform::mainBundle();
    HostApplicationData data{bundle.identifier, bundle.displayName};
    const QString name = QCoreApplication::applicationName();
    if (!data.bundleId) {
        // "example.com" and "Shop" make "com.example.Shop".
        QStringList labels = QCoreApplication::organizationDomain().split(u'.', Qt::SkipEmptyParts);
        if (!labels.isEmpty()) {
            std::reverse(labels.begin(), labels.end());
            if (!name.isEmpty()) labels.append(name);
            data.bundleId = labels.join(u'.').toStdString();
        }
    }
    if (!data.appName) data.appName = nonEmpty(name);
    return data;
}

}  // namespace zelvoSDK
