// A page whose renderer process ends (killed here as an out-of-memory kill or a crash would end
// it), in the real engine: the screen shows its failure with its way out, as for a page that
// failed to load, instead of a blank sheet; and the way out ends the flow once, at once.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/PatientFlow.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace mobileSDK_UI::test {
namespace {

using zelvo::test::kShownTitle;
using zelvo::test::killTheRendererOnceShown;
using zelvo::test::pageTitled;
using zelvo::test::shownItemNamed;

void clickOn(QQuickWindow& window, QQuickItem& item) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint());
}

TEST(PageRenderer, ThatEndsLeavesTheScreensLoadFailureWithItsWayOutInsteadOfABlankSheet) {
    tazu::test::TestHttpsServer server;
    server.on("/aps", tazu::test::ScriptedReply::html(pageTitled("Pay with your bank")));
    const QString apsAddress = QStringLiteral("https://acs.example.test:%1/aps").arg(server.port());
    struct Row {
        const char* what;
        SDKScreen screen;
        RootState state;
        std::string closeIntent;
    };
    auto challenge = std::make_shared<ScreenPage>();
    challenge->html = pageTitled("Enter the code");
    challenge->load = "https://acs.example.test/challenge";
    RootState threeDSecure;
    threeDSecure.threeDSecurePageState = ThreeDSecurePageState{challenge, false};
    auto bank = std::make_shared<ScreenMethod>();
    bank->type = PaymentMethodType::Aps;
    bank->url = apsAddress.toStdString();
    RootState aps;
    aps.apsPaymentMethod = bank;
    const std::vector<Row> rows{
        {"the 3-D Secure page", SDKScreen::ThreeDSecurePage, threeDSecure, "threeDSecure.leave"},
        {"the APS page", SDKScreen::ApsPage, aps, "aps.leave"},
    };

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(390, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FakeRoot root;
        const auto screen = zelvo::test::screenOver(engine, row.screen, root, window);
        ASSERT_NE(screen, nullptr);
        root.setState(row.state);

        killTheRendererOnceShown([&] { return zelvo::test::webPageIn(screen.get()); });
        if (::testing::Test::HasFatalFailure()) return;

        QQuickItem* failure = nullptr;
        ASSERT_TRUE(zelvo::test::waitFor([&] { return (failure = shownItemNamed(screen.get(), QStringLiteral("pageLoadError"))) != nullptr; }))
            << "the sheet stayed blank";
        EXPECT_TRUE(screen->property("loadFailed").toBool());
        EXPECT_EQ(zelvo::test::webPageIn(screen.get()), nullptr) << "the dead page's view is still there";
        const auto* spinner = shownItemNamed(screen.get(), QStringLiteral("spinner"));
        EXPECT_TRUE(!spinner || spinner->opacity() == 0) << "still spinning";
        auto* close = shownItemNamed(failure, QStringLiteral("pageLoadErrorClose"));
        ASSERT_NE(close, nullptr);
        clickOn(window, *close);
        // Before it, the 3-D Secure screen reported its page's address as every loaded page's.
        EXPECT_EQ(std::count(root.intents.begin(), root.intents.end(), row.closeIntent), 1);
        EXPECT_EQ(root.intents.back(), row.closeIntent);
    }
}

// The whole flow: the customer leaves the dead page by its way out, which asks nothing (there is
// no page left to go on with), and the host hears of it once, as it hears of a customer's close.
TEST(PageRenderer, ThatEndsOnTheIssuersPageLetsTheFlowEndOnceAsAFailedPageDoes) {
    tazu::test::ScriptedProvider provider(pageTitled("Enter the code"));
    zelvoSDK::ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto results = std::make_shared<std::vector<zelvoSDK::PaymentResult>>();
    sdk.presentPayment(&window, zelvo::test::providerOptions(),
                       [results](const zelvoSDK::PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));

    killTheRendererOnceShown([&] { return zelvo::test::webPageIn(zelvo::test::flowContainer(window)); });
    if (::testing::Test::HasFatalFailure()) return;

    QQuickItem* close = nullptr;
    ASSERT_TRUE(zelvo::test::waitFor([&] { return (close = shownItemNamed(window.contentItem(), QStringLiteral("pageLoadErrorClose"))) != nullptr; }))
        << "the sheet stayed blank";
    EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
    clickOn(window, *close);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }));
    QTest::qWait(50);
    ASSERT_EQ(results->size(), 1U);
    EXPECT_EQ((*results)[0].status(), zelvoSDK::PaymentStatus::ClosedByUser);
    EXPECT_FALSE((*results)[0].error());
}

}  // namespace
}  // namespace mobileSDK_UI::test
