// The customer closes the window that shows a flow (or the host hides it), or the embedded
// view goes with its parent: the flow ends once, as the customer's own "Cancel payment" would
// end it, and the next flow starts as if nothing had happened.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPointer>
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

// Destroys the window when a row ends, and delivers what that posts: a flow a failed row left
// shown reports to its completion while what the completion writes to still lives.
struct WindowOfTheRow {
    std::unique_ptr<QQuickWindow> window = shownPhoneWindow();
    ~WindowOfTheRow() {
        window.reset();
        QCoreApplication::sendPostedEvents();
    }
};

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

TEST(ClosedWindow, ClosingOrHidingTheWindowEndsTheFlowAsCancelled) {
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
        // Not inside Qt's own close: the host may delete the window in its completion.
        EXPECT_TRUE(results.got.empty());
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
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
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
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
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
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
        // Its own timer, which goes with the row: a time limit left behind would end a later
        // test's event loop.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        limit.start(zelvo::test::kEventBoundMs);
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

// A host may do in the completion of a close whatever it may do in a slot. The completion comes
// once, after Qt has returned from the close and, with Qt's default of quitting on the last
// window's close, before the event loop returns.
TEST(ClosedWindow, TheHostMayDoAnythingInTheCompletionOfAClose) {
    enum class Then { DeleteTheWindow, DeleteTheView, PresentAgain, Quit };
    struct Row {
        const char* name;
        Then then;
    };
    const Row rows[] = {
        {"deletes the window", Then::DeleteTheWindow},
        {"deletes the embedded view", Then::DeleteTheView},
        {"shows the window again and presents a new flow", Then::PresentAgain},
        {"quits", Then::Quit},
    };
    const bool qtDefault = QGuiApplication::quitOnLastWindowClosed();
    for (const bool quitOnLastWindowClosed : {true, false}) {
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (quitOnLastWindowClosed ? ", quits on the last window's close" : ""));
            ZelvoSDK sdk(makeInteractor());
            auto window = shownPhoneWindow();
            QPointer<QQuickItem> view;
            std::vector<PaymentResult> results;
            Results again;
            bool closing = false;
            bool calledInsideTheClose = false;
            auto completion = [&](const PaymentResult& result) {
                results.push_back(result);
                calledInsideTheClose = closing;
                switch (row.then) {
                    case Then::DeleteTheWindow:
                        window.reset();
                        break;
                    case Then::DeleteTheView:
                        delete view.data();
                        break;
                    case Then::PresentAgain:
                        window->show();
                        // The new flow goes on in this loop; the customer leaves it, and its own
                        // completion ends the loop.
                        sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow),
                                           [&](const PaymentResult& next) {
                                               again.got.push_back(next);
                                               QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
                                           });
                        return;
                    case Then::Quit:
                        QCoreApplication::quit();
                        return;
                }
                // A host whose application goes on ends its loop itself here.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            };
            if (row.then == Then::DeleteTheView) {
                view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), completion,
                                          window->contentItem());
            } else {
                sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), completion);
            }
            QTimer customer;
            QObject::connect(&customer, &QTimer::timeout, [&] {
                if (flowScreen(*window) != SDKScreen::PaymentMethods) return;
                if (!results.empty()) {
                    // The flow the completion started shows its methods.
                    customer.stop();
                    closeAndConfirm(*window);
                    return;
                }
                if (row.then != Then::PresentAgain) customer.stop();
                closing = true;
                window->close();
                closing = false;
            });
            customer.start(5);
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
            limit.start(zelvo::test::kEventBoundMs);
            EXPECT_EQ(QGuiApplication::exec(), 0) << "the application did not end as the host expects";
            ASSERT_EQ(results.size(), 1U);
            EXPECT_EQ(results[0].status(), PaymentStatus::ClosedByUser);
            EXPECT_FALSE(calledInsideTheClose);
            QTest::qWait(20);
            EXPECT_EQ(results.size(), 1U);
            switch (row.then) {
                case Then::DeleteTheWindow:
                    EXPECT_FALSE(window);
                    break;
                case Then::DeleteTheView:
                    EXPECT_FALSE(view);
                    ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));
                    break;
                case Then::PresentAgain:
                    ASSERT_EQ(again.got.size(), 1U) << "the new flow did not start, or did not end once";
                    EXPECT_EQ(again.got[0].status(), PaymentStatus::ClosedByUser);
                    ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));
                    break;
                case Then::Quit:
                    ASSERT_TRUE(waitFor([&] { return !flowContainer(*window); }));
                    break;
            }
        }
    }
    QGuiApplication::setQuitOnLastWindowClosed(qtDefault);
    ZelvoSDK sdk(makeInteractor());
    expectANewFlowStartsNormally(sdk);
}

// Whatever ends the host's event loop while a flow is shown (a quit, which closes the windows
// first, or an exit() with any code, which leaves them shown) ends the flow as the customer's
// confirmed leaving ends it: its completion runs once, before exec() returns, and its screens
// are gone by then, so a host that runs its loop again sees nothing more of it.
TEST(ClosedWindow, TheEndOfTheHostsLoopEndsTheShownFlowOnceBeforeExecReturns) {
    struct Row {
        const char* name;
        MockModeType mode;
        SDKScreen shown;
        std::chrono::milliseconds mockStep;
        // Null: the application quits.
        std::optional<int> exitCode;
        PaymentStatus status;
        // The customer closes the result screen in the turn the loop ends: the flow is fading out.
        bool closedFirst = false;
    };
    const auto processing = std::chrono::milliseconds(std::chrono::minutes(10));
    const Row rows[] = {
        {"methods screen, exit(0)", MockModeType::FullSuccessFlow, SDKScreen::PaymentMethods, {}, 0,
         PaymentStatus::ClosedByUser},
        {"methods screen, exit(3)", MockModeType::FullSuccessFlow, SDKScreen::PaymentMethods, {}, 3,
         PaymentStatus::ClosedByUser},
        {"methods screen, quit", MockModeType::FullSuccessFlow, SDKScreen::PaymentMethods, {}, std::nullopt,
         PaymentStatus::ClosedByUser},
        {"processing screen, exit(3)", MockModeType::FullSuccessFlow, SDKScreen::Loading, processing, 3,
         PaymentStatus::ClosedByUser},
        {"success screen, exit(0)", MockModeType::FullSuccessFlow, SDKScreen::SuccessResult, {}, 0,
         PaymentStatus::Success},
        {"decline screen, exit(3)", MockModeType::FullDeclineFlow, SDKScreen::DeclineResult, {}, 3,
         PaymentStatus::Decline},
        {"success screen closed, exit(0) in that turn", MockModeType::FullSuccessFlow, SDKScreen::SuccessResult, {},
         0, PaymentStatus::Success, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZelvoSDK sdk(makeInteractor(settingsWithMockStep(row.mockStep)));
        std::vector<PaymentResult> results;
        WindowOfTheRow shown;
        auto& window = shown.window;
        sdk.presentPayment(window.get(), sampleOptions(row.mode),
                           [&](const PaymentResult& result) { results.push_back(result); });
        ASSERT_TRUE(driveFlowUntil(*window, row.shown));
        ASSERT_EQ(flowScreen(*window), row.shown);
        QTimer::singleShot(0, qApp, [&] {
            if (row.closedFirst) {
                flowRootViewModel(*window)->dispatch(
                    RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
            }
            if (row.exitCode) {
                QCoreApplication::exit(*row.exitCode);
            } else {
                QCoreApplication::quit();
            }
        });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        limit.start(zelvo::test::kEventBoundMs);
        EXPECT_EQ(QGuiApplication::exec(), row.exitCode.value_or(0));
        ASSERT_EQ(results.size(), 1U) << "completions as exec() returned";
        EXPECT_EQ(results[0].status(), row.status);
        EXPECT_EQ(results[0].payment().has_value(), row.status != PaymentStatus::ClosedByUser);
        EXPECT_FALSE(flowContainer(*window)) << "the flow's screens were left for a later loop";

        // The host runs its loop again.
        limit.stop();
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
        EXPECT_EQ(QGuiApplication::exec(), 0);
        EXPECT_EQ(results.size(), 1U);
        EXPECT_FALSE(flowContainer(*window));
        expectANewFlowStartsNormally(sdk);
    }
}

// A completion still on its way when the host's loop ends (a refusal, a flow waiting for its
// window to show, an embedded view gone before it showed) runs once before exec() returns. A
// quit, which closes the windows first, ends it as exit() does.
TEST(ClosedWindow, ACompletionOnItsWayWhenTheHostsLoopEndsRunsOnceBeforeExecReturns) {
    using Host = std::function<void(ZelvoSDK&, QQuickWindow&, const ZelvoSDK::Completion&)>;
    struct Row {
        const char* name;
        // What the host does in the turn that ends the loop.
        Host host;
        PaymentStatus status;
        std::optional<PaymentErrorCode> code;
        // How that turn ends the loop: exit() with this code, or, when null, a quit.
        std::optional<int> exitCode = 3;
    };
    const Host showRightAfterTheCall = [](ZelvoSDK& sdk, QQuickWindow& window, const ZelvoSDK::Completion& completion) {
        sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), completion);
        window.show();
    };
    const Host leaveHidden = [](ZelvoSDK& sdk, QQuickWindow& window, const ZelvoSDK::Completion& completion) {
        sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), completion);
    };
    const Row rows[] = {
        {"a window shown right after the call", showRightAfterTheCall, PaymentStatus::ClosedByUser, std::nullopt},
        {"a window shown right after the call, quit", showRightAfterTheCall, PaymentStatus::ClosedByUser, std::nullopt,
         std::nullopt},
        {"a window still hidden", leaveHidden, PaymentStatus::Error, PaymentErrorCode::IllegalState},
        {"a window still hidden, quit", leaveHidden, PaymentStatus::Error, PaymentErrorCode::IllegalState, std::nullopt},
        {"options missing",
         [](ZelvoSDK& sdk, QQuickWindow& window, const ZelvoSDK::Completion& completion) {
             window.show();
             sdk.presentPayment(&window, nullptr, completion);
         },
         PaymentStatus::Error, PaymentErrorCode::IllegalArguments},
        {"an embedded view deleted in the turn that made it",
         [](ZelvoSDK& sdk, QQuickWindow& window, const ZelvoSDK::Completion& completion) {
             window.show();
             delete sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), completion, window.contentItem());
         },
         PaymentStatus::Error, PaymentErrorCode::IllegalState},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZelvoSDK sdk(makeInteractor());
        std::vector<PaymentResult> results;
        QQuickWindow window;
        window.resize(390, 844);
        QTimer::singleShot(0, qApp, [&] {
            row.host(sdk, window, [&](const PaymentResult& result) { results.push_back(result); });
            if (row.exitCode) {
                QCoreApplication::exit(*row.exitCode);
            } else {
                QCoreApplication::quit();
            }
        });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        limit.start(zelvo::test::kEventBoundMs);
        EXPECT_EQ(QGuiApplication::exec(), row.exitCode.value_or(0));
        ASSERT_EQ(results.size(), 1U) << "completions as exec() returned";
        EXPECT_EQ(results[0].status(), row.status);
        EXPECT_EQ(results[0].error() ? std::optional(results[0].error()->code()) : std::nullopt, row.code);
        EXPECT_FALSE(flowContainer(window));

        // The host runs its loop again: nothing more comes, and the next flow starts normally.
        limit.stop();
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
        EXPECT_EQ(QGuiApplication::exec(), 0);
        EXPECT_EQ(results.size(), 1U);
        EXPECT_FALSE(flowContainer(window));
    }
    ZelvoSDK sdk(makeInteractor());
    expectANewFlowStartsNormally(sdk);
}

// A completion that runs on the way out of exec() may start the host's next flow: the loop that
// has ended is not that flow's, and it goes on when the host runs its loop again.
TEST(ClosedWindow, AFlowStartedInACompletionAsExecReturnsGoesOnInTheNextLoop) {
    for (const std::optional<int> exitCode : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(exitCode ? "exit(3)" : "quit");
        ZelvoSDK sdk(makeInteractor());
        std::vector<PaymentResult> results;
        Results next;
        WindowOfTheRow shown;
        auto& window = shown.window;
        sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), [&](const PaymentResult& result) {
            results.push_back(result);
            if (!window) return;
            // A quit closed the window.
            window->show();
            sdk.presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), next.completion());
        });
        ASSERT_TRUE(driveFlowUntil(*window, SDKScreen::PaymentMethods));
        QTimer::singleShot(0, qApp, [&] {
            if (exitCode) {
                QCoreApplication::exit(*exitCode);
            } else {
                QCoreApplication::quit();
            }
        });
        EXPECT_EQ(QGuiApplication::exec(), exitCode.value_or(0));
        ASSERT_EQ(results.size(), 1U) << "completions as exec() returned";
        EXPECT_EQ(results[0].status(), PaymentStatus::ClosedByUser);
        EXPECT_TRUE(next.got.empty());

        QTimer customer;
        QObject::connect(&customer, &QTimer::timeout, [&] {
            if (flowScreen(*window) != SDKScreen::PaymentMethods) return;
            customer.stop();
            closeAndConfirm(*window);
        });
        customer.start(5);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        limit.start(zelvo::test::kEventBoundMs);
        QTimer ended;
        QObject::connect(&ended, &QTimer::timeout, [&] {
            if (!next.got.empty() && !flowContainer(*window)) QCoreApplication::exit(0);
        });
        ended.start(5);
        EXPECT_EQ(QGuiApplication::exec(), 0) << "the next flow did not go on to its end";
        ASSERT_EQ(next.got.size(), 1U);
        EXPECT_EQ(next.got[0].status(), PaymentStatus::ClosedByUser);
        EXPECT_EQ(results.size(), 1U);
    }
}

// A flow the customer cannot see holds no place: a window that is still not shown when the event
// loop turns after the call is refused, and flows in shown windows start all the same.
TEST(ClosedWindow, AWindowThatIsNotShownIsRefusedAndHoldsNoPlace) {
    ZelvoSDK sdk(makeInteractor());
    auto shown = shownPhoneWindow();
    const auto expectAFlowStartsAndEnds = [](QQuickWindow& window, Results& results) {
        ASSERT_TRUE(waitFor([&] { return flowScreen(window) == SDKScreen::PaymentMethods; })) << "no flow started";
        EXPECT_TRUE(results.got.empty());
        closeAndConfirm(window);
        ASSERT_TRUE(waitFor([&] { return results.got.size() == 1 && !flowContainer(window); }));
        EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    };
    {
        SCOPED_TRACE("a window never shown");
        QQuickWindow hidden;
        Results inHidden;
        Results inShown;
        sdk.presentPayment(&hidden, sampleOptions(MockModeType::FullSuccessFlow), inHidden.completion());
        sdk.presentPayment(shown.get(), sampleOptions(MockModeType::FullSuccessFlow), inShown.completion());
        expectOneIllegalState(inHidden, kWindowNotShown);
        EXPECT_FALSE(flowContainer(hidden));
        expectAFlowStartsAndEnds(*shown, inShown);
    }
    {
        SCOPED_TRACE("a window shown right after the call, in the same turn");
        QQuickWindow later;
        later.resize(390, 844);
        Results results;
        sdk.presentPayment(&later, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
        later.show();
        expectAFlowStartsAndEnds(later, results);
    }
    {
        SCOPED_TRACE("the window just closed, asked for in that close's completion");
        Results again;
        std::vector<PaymentResult> first;
        sdk.presentPayment(shown.get(), sampleOptions(MockModeType::FullSuccessFlow), [&](const PaymentResult& result) {
            first.push_back(result);
            sdk.presentPayment(shown.get(), sampleOptions(MockModeType::FullSuccessFlow), again.completion());
        });
        ASSERT_TRUE(waitFor([&] { return flowScreen(*shown) == SDKScreen::PaymentMethods; }));
        shown->close();
        expectOneIllegalState(again, kWindowNotShown);
        ASSERT_EQ(first.size(), 1U);
        EXPECT_EQ(first[0].status(), PaymentStatus::ClosedByUser);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        Results next;
        sdk.presentPayment(shown.get(), sampleOptions(MockModeType::FullSuccessFlow), next.completion());
        expectAFlowStartsAndEnds(*shown, next);
    }
    {
        SCOPED_TRACE("an embedded view waits for its window without holding the place");
        QQuickWindow later;
        later.resize(390, 844);
        Results embedded;
        auto* view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), embedded.completion(),
                                        later.contentItem());
        QTest::qWait(20);
        Results presented;
        sdk.presentPayment(shown.get(), sampleOptions(MockModeType::FullSuccessFlow), presented.completion());
        expectAFlowStartsAndEnds(*shown, presented);
        EXPECT_TRUE(embedded.got.empty());
        later.show();
        expectAFlowStartsAndEnds(later, embedded);
        delete view;
    }
}

TEST(ClosedWindow, TheEmbeddedViewsWindowClosedEndsItsFlowAndShowingItAgainStartsANewOne) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    auto window = shownPhoneWindow();
    auto* view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion(),
                                    window->contentItem());
    ASSERT_TRUE(waitFor([&] { return flowScreen(*window) == SDKScreen::PaymentMethods; }));
    window->close();
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !flowContainer(*window); }));
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);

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
