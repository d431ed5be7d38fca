#include "tests/support/qt/FlowDriver.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "demo/SampleCustomer.h"
#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "tests/support/FastClock.h"
#include "tests/support/ScriptedProvider.h"
#include "zelvoSDK/startup/QtHost.h"

namespace zelvo::test {

using mobileSDK_UI::FieldValue;
using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
using zelvo::demo::sampleValueFor;

zelvoSDK::FlowSettings fastFlowSettings() {
    auto runtime = std::make_shared<tazu::core::Runtime>(*zelvoSDK::qtRuntime());
    runtime->clock = std::make_shared<FastClock>();
    zelvoSDK::FlowSettings settings;
    settings.runtime = std::move(runtime);
    settings.mockStep = std::chrono::milliseconds(0);
    settings.transition = std::chrono::milliseconds(0);
    return settings;
}

std::shared_ptr<zelvoSDK::PaymentOptions> sampleOptions(zelvoSDK::MockModeType mode) {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "flow_payment_1", 1000, "USD");
    options->paymentInfo()->customerId = "flow_customer";
    options->setSignature("flow-signature");
    options->setMockModeType(mode);
    return options;
}

std::shared_ptr<zelvoSDK::SDKInteractor> providerInteractor(std::shared_ptr<const tazu::core::HttpTransport> transport,
                                                           std::shared_ptr<tazu::core::Clock> clock) {
    auto settings = fastFlowSettings();
    settings.transport = std::move(transport);
    if (clock) {
        auto runtime = std::make_shared<tazu::core::Runtime>(*settings.runtime);
        runtime->clock = std::move(clock);
        settings.runtime = std::move(runtime);
    }
    return std::make_shared<zelvoSDK::SDKInteractor>(
        tazu::core::TAZUCoreSessionConfig::release(tazu::test::scripted::kApiHost, "ws.example.test"), std::move(settings));
}

std::shared_ptr<zelvoSDK::PaymentOptions> providerOptions() {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "test_payment", 1000, "USD");
    options->paymentInfo()->customerId = "customer-7";
    options->setSignature("c2lnbmF0dXJl");
    return options;
}

QQuickItem* flowContainer(const QQuickWindow& window) {
    return window.contentItem()->findChild<QQuickItem*>(QStringLiteral("zelvoPaymentContainer"),
                                                        Qt::FindDirectChildrenOnly);
}

mobileSDK_UI::RootViewModelProtocol* flowRootViewModel(const QQuickWindow& window) {
    auto* shown = flowContainer(window);
    if (!shown || !shown->isVisible()) return nullptr;
    for (auto* item : shown->childItems()) {
        if (auto* viewModel = item->property("viewModel").value<mobileSDK_UI::RootViewModelProtocol*>()) {
            return viewModel;
        }
    }
    return nullptr;
}

SDKScreen flowScreen(const QQuickWindow& window) {
    auto* viewModel = flowRootViewModel(window);
    return viewModel ? mobileSDK_UI::currentScreen(viewModel->state()) : SDKScreen::None;
}

QQuickItem* findShownItemWhere(QQuickItem* root, const std::function<bool(const QQuickItem&)>& matches) {
    if (!root) return nullptr;
    for (auto* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (matches(*child)) return child;
        if (auto* found = findShownItemWhere(child, matches)) return found;
    }
    return nullptr;
}

QQuickItem* findShownItem(QQuickItem* root, const QString& objectName) {
    return findShownItemWhere(root, [&](const QQuickItem& item) { return item.objectName() == objectName; });
}

namespace {

// The deadline of the wait whose condition is being checked now, if any.
const QDeadlineTimer* enclosingDeadline = nullptr;

}  // namespace

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    // A wait inside another's condition (a helper that waits, called there) ends by the other's
    // deadline, and the time runs from the start of the wait, not from the end of the condition's
    // first check (as QTest::qWaitFor's does): a failing test meets each bound once, and its
    // first failure is told before the run's own time-out.
    //
    // Between checks the event loop runs for 10 ms, taking each event as it comes: the web engine
    // does its work on this thread as a chain of posted events, each step posting the next, and
    // its other threads wake the loop. One pass of the loop and a sleep between checks ran about
    // one step per 10 ms: a bank's page took 2.7 s to show, where the engine alone takes 0.15 s.
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    if (enclosingDeadline && *enclosingDeadline < deadline) deadline = *enclosingDeadline;
    const QDeadlineTimer* const outer = std::exchange(enclosingDeadline, &deadline);
    bool met = done();
    while (!met && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::min<qint64>(10, deadline.remainingTime())), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        met = done();
    }
    enclosingDeadline = outer;
    return met;
}

bool driveFlowUntil(const QQuickWindow& window, SDKScreen last, int timeoutMs) {
    return driveFlowUntil(window, [&] { return flowScreen(window) == last; }, timeoutMs);
}

void answerFlowScreen(mobileSDK_UI::RootViewModelProtocol& viewModel, FlowAnswers& answers) {
    const auto& state = viewModel.state();
    const auto now = mobileSDK_UI::currentScreen(state);
    if (state.isLoading || state.alertModel) return;
    if (now == SDKScreen::PaymentMethods && !answers.paid) {
        answers.paid = true;
        viewModel.dispatch(RootIntent{RootIntent::PaymentMethodsScreenIntent{
            {mobileSDK_UI::PaymentMethodsIntent::PayNewCardWith{"123", "4000000000000002", 30, 12, "ALEX MORGAN",
                                                                false, {}}}}});
    } else if (now == SDKScreen::CustomerFields && answers.answered != now) {
        answers.answered = now;
        std::vector<FieldValue> values;
        for (const auto& field : mobileSDK_UI::visibleCustomerFields(state)) {
            values.push_back({field->name(), sampleValueFor(field->name())});
        }
        viewModel.dispatch(RootIntent{RootIntent::CustomerFieldsScreenIntent{
            {mobileSDK_UI::CustomerFieldsScreenIntent::SendCustomerFields{std::move(values)}}}});
    } else if (now == SDKScreen::ClarificationFields && answers.answered != now) {
        answers.answered = now;
        std::vector<FieldValue> values;
        if (state.clarificationFields) {
            for (const auto& field : *state.clarificationFields) {
                values.push_back({field->name(), sampleValueFor(field->name())});
            }
        }
        viewModel.dispatch(RootIntent{RootIntent::ClarificationFieldsScreenIntent{
            {mobileSDK_UI::ClarificationFieldsScreenIntent::SendFilledFields{std::move(values)}}}});
    }
}

bool driveFlowUntil(const QQuickWindow& window, const std::function<bool()>& done, int timeoutMs) {
    FlowAnswers answers;
    return waitFor([&] {
        auto* viewModel = flowRootViewModel(window);
        if (!viewModel) return true;
        if (done()) return true;
        answerFlowScreen(*viewModel, answers);
        return false;
    }, timeoutMs);
}

}  // namespace zelvo::test
