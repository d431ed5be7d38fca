// A card sale through the entry class against the local provider, whose 3-D Secure step shows
// the issuer's page in the real web engine: the page posts to the return address, the flow
// catches it there and goes on to its end.
#include <memory>

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::SDKScreen;
using namespace tazu::test::scripted;

// The issuer's page as a browser gets it: it submits its form as soon as it has loaded.
const std::string kSubmittingAcsPage = R"html(<!DOCTYPE html>
<html><body onload="document.forms[0].submit()">
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
</body></html>
)html";

TEST(ThreeDSecureFlow, TheIssuersPageRunsInTheWebEngineAndTheSaleEndsInSuccess) {
    tazu::test::ScriptedProvider provider(kSubmittingAcsPage);
    ZelvoSDK sdk(zelvo::test::providerInteractor(provider.server));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto options = zelvo::test::providerOptions();
    std::vector<PaymentResult> results;
    sdk.presentPayment(&window, options, [&](const PaymentResult& result) { results.push_back(result); });

    // The engine's first page starts its renderer, which takes a while under the sanitizers.
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] { return zelvo::test::flowScreen(window) != SDKScreen::ThreeDSecurePage; }, 60'000))
        << "the issuer's page never reached the return address";
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::SuccessResult))
        << mobileSDK_UI::name(zelvo::test::flowScreen(window)) << " after " << ::testing::PrintToString(provider.route());
    ASSERT_EQ(zelvo::test::flowScreen(window), SDKScreen::SuccessResult);
    EXPECT_EQ(provider.server.requestCount(kAcsPath), 1U);
    EXPECT_EQ(provider.server.requestCount(kClarification), 1U);

    zelvo::test::flowRootViewModel(window)->dispatch(mobileSDK_UI::RootIntent{
        mobileSDK_UI::RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results.empty() && !zelvo::test::flowContainer(window); }));
    EXPECT_EQ(results[0].status(), PaymentStatus::Success);
    ASSERT_TRUE(results[0].payment());
    EXPECT_EQ(results[0].payment()->id, "test_payment");
}

}  // namespace
}  // namespace zelvoSDK::test
