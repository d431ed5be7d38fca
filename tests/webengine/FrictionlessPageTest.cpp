// A card sale whose 3-D Secure step is a frictionless page, against the local provider, in the
// real engine. That page runs without the customer: when it stops working (its renderer killed)
// or cannot be fetched at all (its address closes the connection, or refuses it) while a status
// request is out, the customer meets nothing of it. The spinner stays, Close asks first, the
// time-out notification leaves, and the flow ends with the provider's answer to that request.
#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "TazuCore/network/transport/CurlTransport.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
using tazu::test::LaterReply;
using tazu::test::ScriptedReply;
using namespace tazu::test::scripted;

enum class Failure { RendererKilled, AddressCloses, AddressRefuses };

// A port of this machine where nothing listens.
std::uint16_t closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const auto port = probe.serverPort();
    probe.close();
    return port;
}

// The engine's view below the flow's screens, once it has run its page.
QQuickItem* shownPage(const QQuickWindow& window) {
    auto* page = zelvo::test::webPageIn(zelvo::test::flowContainer(window));
    return page && page->property("title").toString() == QLatin1String(zelvo::test::kShownTitle) ? page : nullptr;
}

// The screen shown in the flow's sheet.
QQuickItem* shownScreen(const QQuickWindow& window) {
    auto* loader = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("screen"));
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

// Counts the signal of `object` named `name`, found by its name alone: the engine's view declares
// its arguments by types that only it names.
std::unique_ptr<QSignalSpy> spyOn(QObject* object, const char* name) {
    const QMetaObject* type = object->metaObject();
    for (int index = 0; index < type->methodCount(); ++index) {
        const QMetaMethod method = type->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
            return std::make_unique<QSignalSpy>(object, QByteArray("2" + method.methodSignature()).constData());
        }
    }
    ADD_FAILURE() << "no signal " << name;
    return nullptr;
}

void clickOn(QQuickWindow& window, QQuickItem& item) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint());
}

TEST(FrictionlessPage, ThatStopsOrCannotBeFetchedLeavesTheFlowToTheProvidersAnswer) {
    struct Row {
        const char* what;
        Failure failure;
        bool success;
    };
    const std::vector<Row> rows{
        {"renderer killed, then success", Failure::RendererKilled, true},
        {"renderer killed, then decline", Failure::RendererKilled, false},
        {"address closes the connection, then success", Failure::AddressCloses, true},
        {"address closes the connection, then decline", Failure::AddressCloses, false},
        {"address refuses the connection, then success", Failure::AddressRefuses, true},
        {"address refuses the connection, then decline", Failure::AddressRefuses, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        tazu::test::ScriptedProvider provider;
        const MethodPage page = row.failure == Failure::AddressCloses    ? MethodPage::Closing
                                : row.failure == Failure::AddressRefuses ? MethodPage::Refusing
                                                                         : MethodPage::Served;
        // The frictionless step until the status requests from the `heldFrom`th on, which wait
        // for the provider's outcome.
        auto outcome = std::make_shared<LaterReply>();
        std::atomic<int> heldFrom{row.failure == Failure::RendererKilled ? INT_MAX : 2};
        std::atomic<int> statusRequests{0};
        provider.server.on(kStatus, [&, url = methodUrl(page)](const tazu::test::RecordedRequest&) {
            if (++statusRequests >= heldFrom) return ScriptedReply::waitFor(outcome);
            return ScriptedReply::json(frictionlessAnswer(url));
        });
        auto transport = provider.server.transportOptions();
        transport.connectTo.insert(transport.connectTo.begin(),
                                  tazu::core::ConnectTo{kAcsHost, kRefusingAcsPort, "127.0.0.1", closedPort()});
        ZelvoSDK sdk(zelvo::test::providerInteractor(std::make_shared<const tazu::core::CurlTransport>(transport)));
        // Held by the completion too: a flow still shown when the test stops early ends later.
        auto results = std::make_shared<std::vector<PaymentResult>>();
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });

        // What the customer was shown of the flow: its screens and its alerts' titles.
        std::vector<SDKScreen> screens;
        std::vector<QString> alerts;
        mobileSDK_UI::RootViewModelProtocol* root = nullptr;
        ASSERT_TRUE(zelvo::test::waitFor([&] { return (root = zelvo::test::flowRootViewModel(window)) != nullptr; }));
        QObject::connect(root, &mobileSDK_UI::RootViewModelProtocol::stateChanged, root, [&] {
            const auto now = mobileSDK_UI::currentScreen(root->state());
            if (screens.empty() || screens.back() != now) screens.push_back(now);
            if (root->alertShown() && (alerts.empty() || alerts.back() != root->alertTitle())) alerts.push_back(root->alertTitle());
        });

        std::unique_ptr<QSignalSpy> failureShown;
        if (row.failure == Failure::RendererKilled) {
            ASSERT_TRUE(zelvo::test::driveFlowUntil(window, [&] { return shownPage(window) != nullptr; }, 60'000))
                << "the frictionless page never showed";
            auto* screen = shownScreen(window);
            ASSERT_NE(screen, nullptr);
            failureShown = spyOn(screen, "loadFailedChanged");
            heldFrom = 0;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return outcome->awaited(); })) << "no status request went out";
            auto ended = spyOn(shownPage(window), "renderProcessTerminated");
            zelvo::test::killTheRendererOnceShown([&] { return shownPage(window); });
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return ended->count() > 0; }, 30'000)) << "the renderer did not end";
            EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
        } else {
            ASSERT_TRUE(zelvo::test::driveFlowUntil(window, [&] { return outcome->awaited(); }, 60'000))
                << "polling stopped after the failed page; route: " << ::testing::PrintToString(provider.route());
            EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::Loading);
        }
        ASSERT_TRUE(zelvo::test::waitFor([&] { return provider.server.requestCount(kNotification) > 0; }))
            << "no notification";
        EXPECT_EQ(zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("pageLoadError")), nullptr);
        // The 3-D Secure screen's spinner, or the processing screen's dots.
        const auto* spinner = zelvo::test::findShownItemWhere(zelvo::test::flowContainer(window), [](const QQuickItem& item) {
            return item.objectName() == QLatin1String("spinner") || item.objectName() == QLatin1String("dots");
        });
        EXPECT_NE(spinner, nullptr) << "no spinner";

        // Close asks first, as over a page that goes on; the answer comes meanwhile.
        auto* close = zelvo::test::findShownItemWhere(zelvo::test::flowContainer(window), [](const QQuickItem& item) {
            return item.objectName() == QLatin1String("closeButton") || item.objectName() == QLatin1String("cancelLink");
        });
        ASSERT_NE(close, nullptr);
        clickOn(window, *close);
        EXPECT_TRUE(root->alertShown());
        EXPECT_EQ(root->alertTitle(), QStringLiteral("Cancel this payment?"));
        EXPECT_TRUE(results->empty()) << "Close left without asking";

        outcome->give(ScriptedReply::json(row.success ? statusAnswer("success")
                                                      : statusAnswer("decline", "\n    \"payment_message\": \"Insufficient funds\",")));
        const SDKScreen last = row.success ? SDKScreen::SuccessResult : SDKScreen::DeclineResult;
        ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::flowScreen(window) == last; }))
            << mobileSDK_UI::name(zelvo::test::flowScreen(window));
        root->dispatch(row.success ? RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}}
                                   : RootIntent{RootIntent::DeclineScreenIntent{mobileSDK_UI::ResultDeclineScreenIntent::Close}});
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }));
        QTest::qWait(50);

        ASSERT_EQ(results->size(), 1U);
        EXPECT_EQ((*results)[0].status(), row.success ? PaymentStatus::Success : PaymentStatus::Decline);
        EXPECT_FALSE((*results)[0].error());
        EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Cancel this payment?")}) << "the customer was told more";
        if (failureShown) {
            EXPECT_EQ(failureShown->count(), 0) << "the page's failure showed";
        }
        if (row.failure != Failure::RendererKilled) {
            EXPECT_EQ(std::count(screens.begin(), screens.end(), SDKScreen::ThreeDSecurePage), 0);
        }
        EXPECT_EQ(provider.server.requestCount(kNotification), 1U);
        EXPECT_EQ(provider.server.requestCount(row.failure == Failure::AddressCloses ? kClosingMethodPath : kMethodPath),
                  row.failure == Failure::AddressRefuses ? 0U : 1U);
    }
}

}  // namespace
}  // namespace zelvoSDK::test
