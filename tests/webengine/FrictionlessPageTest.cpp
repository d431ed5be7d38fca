// A card sale whose 3-D Secure step is a frictionless page, against the local provider, in the
// real engine. That page runs without the customer: they never see it, whether it loads slowly or
// never finishes, only the spinner; they never wait for it, whether its address never answers or
// is refused while the machine reads as offline; and when it stops working (its renderer killed)
// or cannot be fetched at all (its address closes the connection, or refuses it) while a status
// request is out, they meet nothing of it. The flow ends with the provider's answer.
//
// No wait here is one a machine could outrun: every event is awaited for minutes, and every
// exchange may take as long (the provider holds some replies until the test gives them).
#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <mutex>

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/network/OfflineRetry.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"
#include "TazuCore/network/connectivity/NetlinkPathMonitor.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/PatientFlow.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/ZelvoSDK.h"
#include "zelvoSDK/startup/QtHost.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
using tazu::test::LaterReply;
using tazu::test::ScriptedReply;
using zelvo::test::kEventBoundMs;
using namespace tazu::test::scripted;

enum class Failure { RendererKilled, AddressCloses, AddressRefuses };

// Events as they happen, from any thread.
class Timeline {
public:
    void note(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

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
    auto* loader = zelvo::test::shownItemNamed(zelvo::test::flowContainer(window), QStringLiteral("screen"));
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

// Whether the customer could see `item`: it is shown and neither it nor what holds it is faded out.
bool seenByTheCustomer(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    for (const QQuickItem* part = &item; part; part = part->parentItem()) {
        if (part->opacity() == 0) return false;
    }
    return true;
}

// What the customer could see of the 3-D Secure screen, frame by frame, as each frame is made:
// the frames made while it was shown, those that showed its page's view, and those without its
// spinner. The engine's view is made with the screen's page, so it is there from the first frame.
class ScreenSightings {
public:
    explicit ScreenSightings(QQuickWindow& window) : window_(window) {
        // The items are read as the frame takes them over (the GUI thread waits meanwhile).
        connection_ = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [this] { look(); },
                                       Qt::DirectConnection);
    }
    ~ScreenSightings() { QObject::disconnect(connection_); }
    ScreenSightings(const ScreenSightings&) = delete;
    ScreenSightings& operator=(const ScreenSightings&) = delete;

    // Waits until `more` frames of the screen have been made from now.
    bool waitForFrames(int more) {
        const int until = framesOfTheScreen + more;
        return zelvo::test::waitFor(
            [&] {
                window_.update();
                return framesOfTheScreen >= until;
            },
            kEventBoundMs);
    }

    std::atomic<int> framesOfTheScreen{0};
    std::atomic<int> framesShowingThePage{0};
    std::atomic<int> framesWithoutTheSpinner{0};

private:
    void look() {
        QQuickItem* screen = shownScreen(window_);
        QQuickItem* pageArea = screen ? screen->findChild<QQuickItem*>(QStringLiteral("pageView")) : nullptr;
        if (!pageArea) return;
        ++framesOfTheScreen;
        if (const QQuickItem* view = zelvo::test::webPageIn(pageArea); view && seenByTheCustomer(*view)) {
            ++framesShowingThePage;
        }
        if (!zelvo::test::shownItemNamed(screen, QStringLiteral("spinner"))) ++framesWithoutTheSpinner;
    }

    QQuickWindow& window_;
    QMetaObject::Connection connection_;
};

// A card sale of the test provider's in a window the size of a phone's screen, whose first status
// answer is the frictionless step at `page`; what later status requests get is the test's to say.
struct FrictionlessSale {
    // `alsoHeld` and `onHeld` as for patientProviderInteractor. The time-out notification's wait
    // is held too: it would withdraw a page not fetched by then, and no test of this sale is about it.
    explicit FrictionlessSale(MethodPage page, std::vector<std::int64_t> alsoHeld = {},
                              std::function<void(std::int64_t)> onHeld = {}) {
        alsoHeld.push_back(tazu::core::PaymentStatusInteractorImpl::kNotifyDelay);
        provider.server.on(kStatus, [this, step = frictionlessAnswer(methodUrl(page))](const tazu::test::RecordedRequest&) {
            if (++statusRequests == 1) return ScriptedReply::json(step);
            return laterStatus();
        });
        auto transport = provider.server.transportOptions();
        transport.connectTo.insert(transport.connectTo.begin(),
                                   tazu::core::ConnectTo{kAcsHost, kRefusingAcsPort, "127.0.0.1", closedPort()});
        sdk = std::make_unique<ZelvoSDK>(zelvo::test::patientProviderInteractor(transport, std::move(alsoHeld), std::move(onHeld)));
    }

    // Shows the window and starts the sale; false when the window never showed.
    bool start() {
        window.resize(390, 844);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kEventBoundMs)) return false;
        sdk->presentPayment(&window, zelvo::test::providerOptions(),
                            [results = results](const PaymentResult& result) { results->push_back(result); });
        return true;
    }

    // Closes the success screen and waits for the flow's one result.
    bool closeTheSuccess() {
        auto* root = zelvo::test::flowRootViewModel(window);
        if (!root) return false;
        root->dispatch(RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
        return zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }, kEventBoundMs);
    }

    // Before the provider, whose server thread reads them until it goes.
    std::atomic<int> statusRequests{0};
    // Every status request after the step: the provider's success, unless a test says otherwise.
    std::function<ScriptedReply()> laterStatus = [] { return ScriptedReply::json(statusAnswer("success")); };
    tazu::test::ScriptedProvider provider;
    // Held by the completion too: a flow still shown when the test stops early ends later.
    std::shared_ptr<std::vector<PaymentResult>> results = std::make_shared<std::vector<PaymentResult>>();
    QQuickWindow window;
    std::unique_ptr<ZelvoSDK> sdk;
};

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
        // The time-out notification withdraws a page's fetch still out when it leaves, 100 ms of
        // real time after the step on the flow's fast clock, which a busy machine outlasts: it
        // waits until the page has been fetched and its renderer ended, or until the fetch failed.
        tazu::test::LogCapture log;
        auto notificationMayLeave = std::make_shared<std::atomic<bool>>(false);
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(
            transport, {tazu::core::PaymentStatusInteractorImpl::kNotifyDelay}, {},
            [notificationMayLeave](std::int64_t) { return notificationMayLeave->load(); }));
        // Held by the completion too: a flow still shown when the test stops early ends later.
        auto results = std::make_shared<std::vector<PaymentResult>>();
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kEventBoundMs));
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });

        // What the customer was shown of the flow: its screens and its alerts' titles.
        std::vector<SDKScreen> screens;
        std::vector<QString> alerts;
        mobileSDK_UI::RootViewModelProtocol* root = nullptr;
        ASSERT_TRUE(
            zelvo::test::waitFor([&] { return (root = zelvo::test::flowRootViewModel(window)) != nullptr; }, kEventBoundMs));
        QObject::connect(root, &mobileSDK_UI::RootViewModelProtocol::stateChanged, root, [&] {
            const auto now = mobileSDK_UI::currentScreen(root->state());
            if (screens.empty() || screens.back() != now) screens.push_back(now);
            if (root->alertShown() && (alerts.empty() || alerts.back() != root->alertTitle())) alerts.push_back(root->alertTitle());
        });

        std::unique_ptr<QSignalSpy> failureShown;
        if (row.failure == Failure::RendererKilled) {
            ASSERT_TRUE(zelvo::test::driveFlowUntil(window, [&] { return shownPage(window) != nullptr; }, kEventBoundMs))
                << "the frictionless page never showed";
            auto* screen = shownScreen(window);
            ASSERT_NE(screen, nullptr);
            failureShown = spyOn(screen, "loadFailedChanged");
            heldFrom = 0;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return outcome->awaited(); }, kEventBoundMs)) << "no status request went out";
            auto ended = spyOn(shownPage(window), "renderProcessTerminated");
            zelvo::test::killTheRendererOnceShown([&] { return shownPage(window); });
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return ended->count() > 0; }, kEventBoundMs)) << "the renderer did not end";
            EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
            *notificationMayLeave = true;
        } else {
            ASSERT_TRUE(zelvo::test::driveFlowUntil(window, [&] { return outcome->awaited(); }, kEventBoundMs))
                << "polling stopped after the failed page; route: " << ::testing::PrintToString(provider.route());
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !log.messages("PaymentStatusInteractor").empty(); }, kEventBoundMs))
                << "the page's fetch never failed";
            EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::Loading);
            *notificationMayLeave = true;
        }
        ASSERT_TRUE(zelvo::test::waitFor([&] { return provider.server.requestCount(kNotification) > 0; }, kEventBoundMs))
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
        ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::flowScreen(window) == last; }, kEventBoundMs))
            << mobileSDK_UI::name(zelvo::test::flowScreen(window));
        root->dispatch(row.success ? RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}}
                                   : RootIntent{RootIntent::DeclineScreenIntent{mobileSDK_UI::ResultDeclineScreenIntent::Close}});
        ASSERT_TRUE(
            zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }, kEventBoundMs));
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

// The frictionless page is never seen: from the first frame of its screen, whether it loads
// slowly (its image comes late) or never finishes (its image never comes), until the flow moves on
// to the provider's answer, every frame shows the spinner and none shows the page's view; Tab
// never leads into it.
TEST(FrictionlessPage, IsNeverSeenWhileItLoadsNorWhenItNeverFinishes) {
    for (const bool finishes : {true, false}) {
        SCOPED_TRACE(finishes ? "loads slowly" : "never finishes loading");
        FrictionlessSale sale(MethodPage::Loading);
        auto image = std::make_shared<LaterReply>();
        if (finishes) sale.provider.server.on(kMethodImagePath, ScriptedReply::waitFor(image));
        auto outcome = std::make_shared<LaterReply>();
        sale.laterStatus = [outcome] { return ScriptedReply::waitFor(outcome); };
        ScreenSightings sightings(sale.window);
        ASSERT_TRUE(sale.start());

        // The page runs in the engine (its script titled it) while its image is still asked for.
        QQuickItem* view = nullptr;
        ASSERT_TRUE(zelvo::test::driveFlowUntil(
            sale.window,
            [&] {
                view = zelvo::test::webPageIn(zelvo::test::flowContainer(sale.window));
                return view && view->property("title").toString() == QLatin1String(zelvo::test::kShownTitle) &&
                       sale.provider.server.requestCount(kMethodImagePath) > 0;
            },
            kEventBoundMs))
            << "the page never ran";
        ASSERT_TRUE(sightings.waitForFrames(3));
        EXPECT_TRUE(view->property("loading").toBool());
        // Nor do the keys lead into it.
        sale.window.requestActivate();
        for (int tab = 1; tab <= 4; ++tab) {
            QTest::keyClick(&sale.window, Qt::Key_Tab);
            EXPECT_FALSE(view->hasActiveFocus()) << "Tab " << tab << " led into the page";
        }
        if (finishes) {
            image->give(ScriptedReply::html(""));
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !view->property("loading").toBool(); }, kEventBoundMs))
                << "the page never finished loading";
            ASSERT_TRUE(sightings.waitForFrames(3));
        }
        outcome->give(ScriptedReply::json(statusAnswer("success")));
        ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::flowScreen(sale.window) == SDKScreen::SuccessResult; },
                                         kEventBoundMs));

        EXPECT_EQ(sightings.framesShowingThePage, 0)
            << "the page showed in " << sightings.framesShowingThePage << " of " << sightings.framesOfTheScreen << " frames";
        EXPECT_EQ(sightings.framesWithoutTheSpinner, 0)
            << "no spinner in " << sightings.framesWithoutTheSpinner << " of " << sightings.framesOfTheScreen << " frames";
        ASSERT_TRUE(sale.closeTheSuccess());
        ASSERT_EQ(sale.results->size(), 1U);
        EXPECT_EQ((*sale.results)[0].status(), PaymentStatus::Success);
    }
}

// With the provider's success waiting, the sale ends with it while the frictionless page's fetch
// is still out: `fetchIsOut` is the one event of `timeline` before the success shows. The fetch
// is then given up, never failed: nothing of it is heard, before the result or after, nor is a
// notification sent (the sale holds the time-out notification's own wait).
void expectTheSuccessWhileThePageIsFetched(FrictionlessSale& sale, Timeline& timeline, const std::string& fetchIsOut) {
    tazu::test::LogCapture log;
    ASSERT_TRUE(sale.start());
    ASSERT_TRUE(zelvo::test::driveFlowUntil(sale.window, SDKScreen::SuccessResult, kEventBoundMs))
        << "no result while the page's fetch is out; route: " << ::testing::PrintToString(sale.provider.route());
    timeline.note("the success shows");
    EXPECT_EQ(timeline.events(), (std::vector<std::string>{fetchIsOut, "the success shows"}));
    EXPECT_TRUE(log.messages("PaymentStatusInteractor").empty()) << "the page's fetch ended before the result";

    ASSERT_TRUE(sale.closeTheSuccess());
    ASSERT_EQ(sale.results->size(), 1U);
    EXPECT_EQ((*sale.results)[0].status(), PaymentStatus::Success);
    EXPECT_TRUE(log.messages("PaymentStatusInteractor").empty()) << "the page's fetch ended after the result";
    EXPECT_EQ(sale.provider.server.requestCount(kNotification), 0U);
}

// The customer never waits for the frictionless page: its address never answers.
TEST(FrictionlessPage, ThatNeverAnswersNeverHoldsTheProvidersAnswer) {
    FrictionlessSale sale(MethodPage::Hanging);
    Timeline timeline;
    sale.provider.server.onRequestReceived([&](const tazu::test::RecordedRequest& request) {
        if (request.path == kHangingMethodPath) timeline.note("the page is asked for");
    });
    expectTheSuccessWhileThePageIsFetched(sale, timeline, "the page is asked for");
    EXPECT_EQ(sale.provider.server.requestCount(kHangingMethodPath), 1U);
}

// Offline, a frictionless page whose address refuses the connection is tried again and again;
// the customer does not wait for those tries. Runs where the machine reads as offline
// (offline.sh: a network of its own with the loopback alone).
TEST(FrictionlessPageOffline, RefusedNeverHoldsTheProvidersAnswer) {
    tazu::core::ConnectivityStatus connectivity(std::make_unique<tazu::core::NetlinkPathMonitor>(zelvoSDK::qtRuntime()->main));
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] { return connectivity.state() != tazu::core::ConnectivityStatusState::Unknown; }, kEventBoundMs));
    ASSERT_EQ(connectivity.state(), tazu::core::ConnectivityStatusState::Disconnected)
        << "the machine does not read as offline: run this test through tests/webengine/offline.sh";

    // The wait between two offline tries of the page never ends by itself: once the page failed,
    // its fetch stays out, waiting to be tried again, for as long as the test runs.
    Timeline timeline;
    const std::int64_t retryDelay = tazu::core::RetryPolicy::whileOffline().delay.count();
    FrictionlessSale sale(MethodPage::Refusing, {retryDelay}, [&](std::int64_t held) {
        if (held == retryDelay) timeline.note("the page waits to be tried again");
    });
    expectTheSuccessWhileThePageIsFetched(sale, timeline, "the page waits to be tried again");
}

}  // namespace
}  // namespace zelvoSDK::test
