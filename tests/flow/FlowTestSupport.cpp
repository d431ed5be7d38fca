/*
 * Starts payment flows over windows of 390 by 844, ends them and checks what they reported. A test
 * passes a Results' completion to a flow and then calls an expect helper, which waits for the list
 * to fill, lets 20 ms more pass and requires a single entry. The fixture keeps its window shown
 * for the whole test and clears away a flow left over it. The free helpers take a window or a
 * Results, so they also serve tests that make their own.
 */
#include "tests/flow/FlowTestSupport.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "mobileSDK_UI/contract/PayInteractor.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "zelvoSDK/adapters/InteractorWrappers.h"

namespace zelvoSDK::test {

std::shared_ptr<SDKInteractor> makeInteractor(FlowSettings settings) {
    return std::make_shared<SDKInteractor>(tazu::core::TAZUCoreSessionConfig::release("api.test", "ws.test"),
                                           std::move(settings));
}

std::unique_ptr<QQuickWindow> shownPhoneWindow() {
    auto shown = std::make_unique<QQuickWindow>();
    shown->resize(390, 844);
    shown->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    return shown;
}

std::weak_ptr<tazu::core::TAZUCoreSession> shownSession() {
    // The cast gives null when the resolved interactor is of another kind, and the caller then
    // gets an expired pointer. A weak pointer lets a test watch the session end without keeping it
    // alive.
    auto wrapper = std::dynamic_pointer_cast<PayInteractorWrapper>(
        mobileSDK_UI::serviceLocator().resolve<mobileSDK_UI::PayInteractor>());
    return wrapper ? wrapper->tazuSession : std::weak_ptr<tazu::core::TAZUCoreSession>{};
}

void closeAndConfirm(const QQuickWindow& window) {
    auto* viewModel = zelvo::test::flowRootViewModel(window);
    ASSERT_NE(viewModel, nullptr);
    viewModel->dispatch(mobileSDK_UI::RootIntent{
        mobileSDK_UI::RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
    // Close just raises the question. Button 1 leaves the flow, while button 0 would keep the
    // payment.
    ASSERT_TRUE(viewModel->alertShown());
    viewModel->pressAlertButton(1);
}

void expectOneError(const Results& results, PaymentErrorCode code) {
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    // Nothing more arrives later.
    QTest::qWait(20);
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
    ASSERT_TRUE(results.got[0].error());
    EXPECT_EQ(results.got[0].error()->code(), code);
}

void expectOneIllegalState(const Results& results, const std::string& message) {
    // A failed ASSERT returns from the helper alone, so without this guard the next line could
    // read got[0] of an empty list.
    ASSERT_NO_FATAL_FAILURE(expectOneError(results, PaymentErrorCode::IllegalState));
    EXPECT_EQ(results.got[0].error()->message(), message);
}

void PresentedFlow::SetUp() {
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void PresentedFlow::TearDown() {
    // Whatever a failed test left shown goes before the next test starts.
    if (auto* shown = container()) delete shown;
    // Objects given to deleteLater() go when this event reaches them, so it is sent here, while
    // the fixture's window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string PresentedFlow::describeShown() const {
    auto* viewModel = rootViewModel();
    if (!viewModel) return "nothing shown";
    std::string text = "screen " + std::string(mobileSDK_UI::name(screen()));
    if (viewModel->alertShown()) {
        text += ", alert \"" + viewModel->alertTitle().toStdString() + "\": " +
                viewModel->alertMessage().toString().toStdString();
    }
    return text;
}

void PresentedFlow::expectEndedOnceWithPayment(const Results& results, PaymentStatus status) {
    // Both conditions matter: a result may come while the container is still there, and the next
    // flow over this window needs it gone.
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !container(); })) << describeShown();
    // Nothing more arrives later.
    QTest::qWait(20);
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), status);
    EXPECT_FALSE(results.got[0].error());
    ASSERT_TRUE(results.got[0].payment());
    EXPECT_TRUE(results.got[0].payment()->id.has_value());
}

}  // namespace zelvoSDK::test
