// The page screens in the real engine, offscreen: a page address that is not https is refused
// before the engine sees it, and the screen shows its load failure. A `javascript:` address would
// otherwise run in the view's empty page with no navigation to judge.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <vector>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/PageScreens.h"
#include "tests/webengine/PlainHttpLog.h"

namespace mobileSDK_UI::test {

using zelvo::test::waitFor;
namespace {

RootState apsPageAt(const QString& address) {
    auto method = std::make_shared<ScreenMethod>();
    method->type = PaymentMethodType::Aps;
    method->url = address.toStdString();
    RootState state;
    state.apsPaymentMethod = method;
    return state;
}

RootState threeDSecurePage(const QString& html, const QString& loadAddress) {
    auto page = std::make_shared<ScreenPage>();
    page->html = html.toStdString();
    page->load = loadAddress.toStdString();
    RootState state;
    state.threeDSecurePageState = ThreeDSecurePageState{page, false};
    return state;
}

TEST(PageScreensInTheEngine, APageAddressThatIsNotHttpsIsRefusedAndTheScreenShowsItsFailure) {
    PlainHttpLog plain;
    const QString leak = plain.address(QStringLiteral("/leak"));
    const QString leakingPage = QStringLiteral("<script>fetch('%1')</script>").arg(leak);
    struct Row {
        const char* what;
        SDKScreen screen;
        RootState state;
        QString refused;  // empty: the page loads
    };
    const QString javascriptAddress = QStringLiteral("javascript:fetch('%1')").arg(leak);
    const QString dataAddress =
        QStringLiteral("data:text/html;base64,") + QString::fromLatin1(leakingPage.toUtf8().toBase64());
    const std::vector<Row> rows{
        {"a javascript address", SDKScreen::ApsPage, apsPageAt(javascriptAddress), javascriptAddress},
        {"a plain address", SDKScreen::ApsPage, apsPageAt(leak), leak},
        {"a data address", SDKScreen::ApsPage, apsPageAt(dataAddress), dataAddress},
        {"a page given as text over a plain base", SDKScreen::ThreeDSecurePage, threeDSecurePage(leakingPage, leak), leak},
        // Last, the control: an https page reaches the plain server, so the server would have
        // seen whatever the rows above had let through.
        {"a page given as text over an https base", SDKScreen::ThreeDSecurePage,
         threeDSecurePage(QStringLiteral("<script>fetch('%1')</script>").arg(plain.address(QStringLiteral("/control"))),
                          QStringLiteral("https://acs.example/challenge")),
         QString()},
    };

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(390, 700);
    window.show();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FakeRoot root;
        const auto screen = zelvo::test::screenOver(engine, row.screen, root, window);
        ASSERT_NE(screen, nullptr);
        QSignalSpy refused(screen->property("webView").value<QObject*>(), SIGNAL(refused(QString)));

        root.setState(row.state);
        if (row.refused.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return !plain.paths().isEmpty(); })) << "the https page never loaded";
            EXPECT_TRUE(refused.isEmpty());
            EXPECT_FALSE(screen->property("loadFailed").toBool());
        } else {
            ASSERT_TRUE(waitFor([&] { return !refused.isEmpty(); }));
            EXPECT_EQ(refused.size(), 1);
            EXPECT_EQ(refused.first().first().toString(), row.refused);
            EXPECT_TRUE(screen->property("loadFailed").toBool());
            auto* failure = screen->findChild<QQuickItem*>(QStringLiteral("pageLoadError"));
            ASSERT_NE(failure, nullptr);
            EXPECT_TRUE(failure->isVisible());
        }
    }
    EXPECT_EQ(plain.paths(), QStringList{QStringLiteral("/control")});
}

}  // namespace
}  // namespace mobileSDK_UI::test
