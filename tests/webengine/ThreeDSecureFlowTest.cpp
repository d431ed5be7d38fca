// A card sale through the entry class against the local provider, whose 3-D Secure step shows
// the issuer's page in the real web engine: the page posts to the return address, the flow
// catches it there and goes on to its end.
#include <memory>

#include <QQuickItem>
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

// The issuer's page says the code was wrong: the flow's own alert shows it, naming the page's
// host; the page waits until the customer answers, then goes on to the return address.
TEST(ThreeDSecureFlow, TheIssuersAlertShowsAsTheFlowsAlertAndThePageWaitsForTheAnswer) {
    const std::string alertingPage = R"html(<!DOCTYPE html>
<html><body>
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
<script>alert("The code you entered is wrong"); document.forms[0].submit();</script>
</body></html>
)html";
    tazu::test::ScriptedProvider provider(alertingPage);
    ZelvoSDK sdk(zelvo::test::providerInteractor(provider.server));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<PaymentResult> results;
    sdk.presentPayment(&window, zelvo::test::providerOptions(), [&](const PaymentResult& result) { results.push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] {
            auto* root = zelvo::test::flowRootViewModel(window);
            return root && root->alertShown();
        },
        60'000))
        << "the page's alert never showed";
    auto* root = zelvo::test::flowRootViewModel(window);
    EXPECT_EQ(root->alertTitle(), QStringLiteral("Message from acs.example.test"));
    EXPECT_EQ(root->alertMessage().toString(), QStringLiteral("The code you entered is wrong"));
    QTest::qWait(300);
    EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage) << "the page did not wait";
    root->pressAlertButton(0);
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] { return zelvo::test::flowScreen(window) != SDKScreen::ThreeDSecurePage; }, 60'000))
        << "the page did not go on after the answer";
    window.close();
    // The completion comes from the event loop once the close has returned.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results.empty(); }));
    QTest::qWait(20);
    EXPECT_EQ(results.size(), 1U);
}

bool showsAWebPage(QQuickItem* root) {
    if (!root) return false;
    for (auto* child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView") || showsAWebPage(child)) return true;
    }
    return false;
}

// The customer closes the window while the issuer's page shows: the flow ends as the customer's
// own "Cancel payment" ends it, the page and the status polling stop, and the next flow in a new
// window starts.
TEST(ThreeDSecureFlow, ClosingTheWindowOnTheIssuersPageEndsTheFlowOnceAndStopsThePage) {
    tazu::test::ScriptedProvider provider;
    ZelvoSDK sdk(zelvo::test::providerInteractor(provider.server));
    auto options = zelvo::test::providerOptions();
    std::vector<PaymentResult> results;
    auto window = std::make_unique<QQuickWindow>();
    window->resize(390, 844);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    sdk.presentPayment(window.get(), options, [&](const PaymentResult& result) { results.push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(*window, SDKScreen::ThreeDSecurePage));
    ASSERT_EQ(zelvo::test::flowScreen(*window), SDKScreen::ThreeDSecurePage);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return showsAWebPage(zelvo::test::flowContainer(*window)); }));

    window->close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results.empty(); }));
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_FALSE(results[0].error());
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !zelvo::test::flowContainer(*window); }));
    // A hundred times faster than real time, polling would have asked many times by now.
    const auto polled = provider.server.requestCount(kStatus);
    QTest::qWait(300);
    EXPECT_EQ(provider.server.requestCount(kStatus), polled) << "the status polling went on";
    EXPECT_EQ(results.size(), 1U);

    auto next = std::make_unique<QQuickWindow>();
    next->resize(390, 844);
    next->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next.get()));
    std::vector<PaymentResult> later;
    sdk.presentPayment(next.get(), options, [&](const PaymentResult& result) { later.push_back(result); });
    ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::flowScreen(*next) == SDKScreen::PaymentMethods; }))
        << "the next flow did not start";
    next->close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !later.empty(); }));
    ASSERT_EQ(later.size(), 1U);
    EXPECT_EQ(later[0].status(), PaymentStatus::ClosedByUser);
}

}  // namespace
}  // namespace zelvoSDK::test
