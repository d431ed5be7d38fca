#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"
#include "mobileSDK_UI/root/SDKScreen.h"
#include "tests/support/EventBound.h"
#include "zelvoSDK/records/PaymentOptions.h"
#include "zelvoSDK/startup/SDKInteractor.h"

class QQuickItem;
class QQuickWindow;
class QString;

namespace tazu::core {
class Clock;
class HttpTransport;
}

namespace zelvo::test {

// Flows on Qt's event loop, on a clock a hundred times faster than real time (mock steps,
// polling), whose container appears and goes without a fade.
zelvoSDK::FlowSettings fastFlowSettings();

// Options of a payment of 10.00 USD in the given mock mode.
std::shared_ptr<zelvoSDK::PaymentOptions> sampleOptions(zelvoSDK::MockModeType mode);

// The start of fast flows that talk to the scripted provider over `transport` (one that sends
// some addresses elsewhere, say), on a clock of the test's own when one is given; and the options
// of that provider's payment of 10.00 USD. Tests reach it through patientProviderInteractor
// (PatientFlow.h), unless the flow's time limits are what they are about.
std::shared_ptr<zelvoSDK::SDKInteractor> providerInteractor(std::shared_ptr<const tazu::core::HttpTransport> transport,
                                                           std::shared_ptr<tazu::core::Clock> clock = nullptr);
std::shared_ptr<zelvoSDK::PaymentOptions> providerOptions();

// The container of the flow shown over `window`, or null.
QQuickItem* flowContainer(const QQuickWindow& window);
// The root view model of the flow shown over `window`, or null.
mobileSDK_UI::RootViewModelProtocol* flowRootViewModel(const QQuickWindow& window);
mobileSDK_UI::SDKScreen flowScreen(const QQuickWindow& window);

// The first visible item named `objectName` in the visual tree below `root` (popups included when
// `root` is the window's content item), or null.
QQuickItem* findShownItem(QQuickItem* root, const QString& objectName);
// The same for the first visible item that `matches`.
QQuickItem* findShownItemWhere(QQuickItem* root, const std::function<bool(const QQuickItem&)>& matches);

// Runs the event loop until `done` or `timeoutMs` have passed.
bool waitFor(const std::function<bool()>& done, int timeoutMs = kEventBoundMs);

// What a driver has answered of one flow so far.
struct FlowAnswers {
    bool paid = false;
    mobileSDK_UI::SDKScreen answered = mobileSDK_UI::SDKScreen::None;
};
// Answers the screen of `viewModel`'s state the way a customer would, unless it was answered
// already or the flow is busy (loading, an alert): pays with a new card, fills customer and
// clarification fields with sample values.
void answerFlowScreen(mobileSDK_UI::RootViewModelProtocol& viewModel, FlowAnswers& answers);

// Answers each screen of the flow shown over `window` so (answerFlowScreen), through its root view
// model, until it shows `last` (or nothing is shown any more). Gives up after `timeoutMs`.
bool driveFlowUntil(const QQuickWindow& window, mobileSDK_UI::SDKScreen last, int timeoutMs = kEventBoundMs);
// The same until `done` (or nothing is shown any more).
bool driveFlowUntil(const QQuickWindow& window, const std::function<bool()>& done, int timeoutMs = kEventBoundMs);

}  // namespace zelvo::test
