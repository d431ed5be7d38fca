#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/qt/FlowDriver.h"

namespace mobileSDK_UI::test {

using zelvo::test::waitFor;
namespace {

// The 3-D Secure screen in the real engine, offscreen, with an issuer page given as text that
// posts its answer to the return address at once. Nothing leaves the machine: the return address
// is stopped in the view and reported instead of loaded.
TEST(ThreeDSecureScreenInTheEngine, AnIssuerPageThatPostsToTheReturnAddressIsReportedThere) {
    auto page = std::make_shared<ScreenPage>();
    page->html =
        "<html><body><form method='post' action='https://pay.example/return?md=42'>"
        "<input type='hidden' name='PaRes' value='abc'></form>"
        "<script>document.forms[0].submit();</script></body></html>";
    page->load = "https://acs.example/challenge";
    page->returnAddress = "https://pay.example/return";
    page->pageType = ThreeDSecurePageType::ThreeDs1;
    RootState state;
    state.threeDSecurePageState = ThreeDSecurePageState{page, false};
    FakeRoot root(state);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, ViewFactory::screenSource(SDKScreen::ThreeDSecurePage));
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&root))}})));
    ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(390, 700);
    screen->setParentItem(window.contentItem());
    screen->setSize(QSizeF(390, 700));
    window.show();

    const std::string returned = "threeDSecure(https://pay.example/return?md=42)";
    ASSERT_TRUE(waitFor([&] {
        return std::find(root.intents.begin(), root.intents.end(), returned) != root.intents.end();
    })) << "the page never reached its return address";
    for (const auto& intent : root.intents) EXPECT_EQ(intent.rfind("threeDSecure(https://", 0), 0U) << intent;
    EXPECT_FALSE(screen->property("loadFailed").toBool());
    EXPECT_FALSE(screen->property("isLoading").toBool()) << "a version-1 page is never hidden";
}

}  // namespace
}  // namespace mobileSDK_UI::test
