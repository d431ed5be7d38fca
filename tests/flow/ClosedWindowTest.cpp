// The customer closes the window that shows a flow (or the host hides it), or the embedded
// view goes with its parent: the flow ends once, as the customer's own "Cancel payment" would
// end it, and the next flow starts as if nothing had happened.
#include <chrono>
#include <functional>
#include <memory>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/FakeHttpTransport.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
using zelvo::test::driveFlowUntil;
using zelvo::test::flowContainer;
using zelvo::test::flowRootViewModel;
using zelvo::test::flowScreen;

// Settings whose mock processing lasts long enough to close the window while it shows.
FlowSettings settingsWithMockStep(std::chrono::milliseconds step) {
    auto settings = fastFlowSettings();
    settings.mockStep = step;
    return settings;
}

// A new flow in a new window shows its methods and ends when the customer leaves it.
void expectANewFlowStartsNormally(ZelvoSDK& sdk) {
    Results results;
    auto window = shownPhoneWindow();
    sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return flowScreen(*window) == SDKScreen::PaymentMethods; }))
        << "the next flow did not start normally";
    closeAndConfirm(*window);
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !flowContainer(*window); }));
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
}

TEST(ClosedWindow, ClosingOrHidingTheWindowEndsTheFlowInsideTheCloseAsCancelled) {
    struct Row {
        const char* name;
        SDKScreen closedOn;
        std::chrono::milliseconds mockStep;
        std::function<void(QQuickWindow&)> close;
    };
    // Ten virtual minutes of processing are six real seconds on the test clock.
    const auto processing = std::chrono::milliseconds(std::chrono::minutes(10));
    const auto closeIt = [](QQuickWindow& window) { window.close(); };
    const auto hideIt = [](QQuickWindow& window) { window.hide(); };
    const Row rows[] = {
        {"methods screen, closed", SDKScreen::PaymentMethods, {}, closeIt},
        {"processing screen, closed", SDKScreen::Loading, processing, closeIt},
        {"clarification screen, closed", SDKScreen::ClarificationFields, {}, closeIt},
        {"methods screen, hidden", SDKScreen::PaymentMethods, {}, hideIt},
        {"processing screen, hidden", SDKScreen::Loading, processing, hideIt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZelvoSDK sdk(makeInteractor(settingsWithMockStep(row.mockStep)));
        Results results;
        auto window = shownPhoneWindow();
        sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
        ASSERT_TRUE(driveFlowUntil(*window, row.closedOn));
        ASSERT_EQ(flowScreen(*window), row.closedOn);
        const auto session = shownSession();
        ASSERT_FALSE(session.expired());

        row.close(*window);
        // Inside the close itself, before the event loop turns (when the application may quit).
        ASSERT_EQ(results.got.size(), 1U);
        EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
        EXPECT_FALSE(results.got[0].error());
        EXPECT_FALSE(results.got[0].payment());
        // The screens and the core work (polling included) stop, and nothing more arrives.
        ASSERT_TRUE(waitFor([&] { return !flowContainer(*window) && session.expired(); }));
        QTest::qWait(20);
        EXPECT_EQ(results.got.size(), 1U);

        expectANewFlowStartsNormally(sdk);
    }
}

// A result the flow already has is the result the host gets; so is an error it is ending with.
TEST(ClosedWindow, AFlowWithAResultOrAFailureEndsWithItWhenItsWindowCloses) {
    struct Row {
        MockModeType mode;
        SDKScreen result;
        PaymentStatus status;
    };
    for (const auto& row : {Row{MockModeType::FullSuccessFlow, SDKScreen::SuccessResult, PaymentStatus::Success},
                            Row{MockModeType::FullDeclineFlow, SDKScreen::DeclineResult, PaymentStatus::Decline}}) {
        SCOPED_TRACE(mobileSDK_UI::name(row.result));
        ZelvoSDK sdk(makeInteractor());
        Results results;
        auto window = shownPhoneWindow();
        sdk.presentPayment(window.get(), sampleOptions(row.mode), results.completion());
        ASSERT_TRUE(driveFlowUntil(*window, row.result));
        ASSERT_EQ(flowScreen(*window), row.result);
        window->close();
        ASSERT_EQ(results.got.size(), 1U);
        EXPECT_EQ(results.got[0].status(), row.status);
        ASSERT_TRUE(results.got[0].payment());
        EXPECT_TRUE(results.got[0].payment()->id.has_value());
    }
    {
        SCOPED_TRACE("error alert of a failed start");
        auto settings = fastFlowSettings();
        settings.transport = std::make_shared<const tazu::test::FakeHttpTransport>(
            std::vector<tazu::core::HttpResult>{tazu::test::connectFailure()});
        ZelvoSDK sdk(makeInteractor(settings));
        Results results;
        auto window = shownPhoneWindow();
        sdk.presentPayment(window.get(), sampleOptions(MockModeType::Off), results.completion());
        ASSERT_TRUE(waitFor([&] { return flowRootViewModel(*window) && flowRootViewModel(*window)->alertShown(); }));
        window->close();
        ASSERT_EQ(results.got.size(), 1U);
        EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
        ASSERT_TRUE(results.got[0].error());
        EXPECT_EQ(results.got[0].error()->code(), PaymentErrorCode::NetworkError);
    }
}

// Qt's default quits the application right after its last window closed: the host still hears
// how the flow ended, before its event loop returns. Without that default the host's loop goes
// on and the flow has ended all the same.
TEST(ClosedWindow, TheCompletionComesBeforeTheApplicationQuitsOnTheLastWindowsClose) {
    const bool qtDefault = QGuiApplication::quitOnLastWindowClosed();
    for (const bool quitOnLastWindowClosed : {true, false}) {
        SCOPED_TRACE(quitOnLastWindowClosed ? "quits on the last window's close" : "goes on");
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
        ZelvoSDK sdk(makeInteractor());
        std::vector<PaymentResult> results;
        auto window = shownPhoneWindow();
        sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), [&](const PaymentResult& result) {
            results.push_back(result);
            // A host whose application goes on ends its loop itself here.
            if (!quitOnLastWindowClosed) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        });
        QTimer customer;
        QObject::connect(&customer, &QTimer::timeout, [&] {
            if (flowScreen(*window) != SDKScreen::PaymentMethods) return;
            customer.stop();
            window->close();
        });
        customer.start(5);
        QTimer::singleShot(30'000, qApp, [] { QCoreApplication::exit(2); });
        EXPECT_EQ(QGuiApplication::exec(), 0) << "the application did not end as the host expects";
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].status(), PaymentStatus::ClosedByUser);
        QTest::qWait(20);
        EXPECT_EQ(results.size(), 1U);
        ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));
    }
    QGuiApplication::setQuitOnLastWindowClosed(qtDefault);
    ZelvoSDK sdk(makeInteractor());
    expectANewFlowStartsNormally(sdk);
}

TEST(ClosedWindow, TheEmbeddedViewsWindowClosedEndsItsFlowAndShowingItAgainStartsANewOne) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    auto window = shownPhoneWindow();
    auto* view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion(),
                                    window->contentItem());
    ASSERT_TRUE(waitFor([&] { return flowScreen(*window) == SDKScreen::PaymentMethods; }));
    window->close();
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(driveFlowUntil(*window, SDKScreen::SuccessResult));
    ASSERT_EQ(flowScreen(*window), SDKScreen::SuccessResult);
    flowRootViewModel(*window)->dispatch(
        RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
    ASSERT_TRUE(waitFor([&] { return results.got.size() == 2 && !flowContainer(*window); }));
    EXPECT_EQ(results.got[1].status(), PaymentStatus::Success);
    delete view;
    QTest::qWait(20);
    EXPECT_EQ(results.got.size(), 2U);
}

// Whenever the view goes with its parent, its completion hears it once: before its flow could
// start (the turn that made it), or while its flow shows.
TEST(ClosedWindow, TheEmbeddedViewsParentDeletedAtAnyMomentEndsItOnce) {
    for (const bool sameTurn : {true, false}) {
        SCOPED_TRACE(sameTurn ? "in the turn that made the view" : "while its flow shows");
        ZelvoSDK sdk(makeInteractor());
        Results results;
        auto window = shownPhoneWindow();
        auto* parent = new QQuickItem(window->contentItem());
        sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion(), parent);
        if (!sameTurn) {
            ASSERT_TRUE(waitFor([&] { return flowScreen(*window) == SDKScreen::PaymentMethods; }));
        }
        delete parent;
        expectOneIllegalState(results, kPaymentViewDestroyed);
        ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));

        expectANewFlowStartsNormally(sdk);
    }
}

}  // namespace
}  // namespace zelvoSDK::test
