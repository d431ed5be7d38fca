#include "tests/flow/FlowTestSupport.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "mobileSDK_UI/root/RootState.h"

namespace zelvoSDK::test {

std::shared_ptr<SDKInteractor> makeInteractor(FlowSettings settings) {
    return std::make_shared<SDKInteractor>(tazu::core::TAZUCoreSessionConfig::release("api.test", "ws.test"),
                                           std::move(settings));
}

void PresentedFlow::SetUp() {
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void PresentedFlow::TearDown() {
    // Whatever a failed test left shown goes before the next test starts.
    if (auto* shown = container()) delete shown;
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
