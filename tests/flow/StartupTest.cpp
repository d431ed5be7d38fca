#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "Platform/MainBundle.h"
#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/utils/Log.h"
#include "mobileSDK_UI/contract/PayInteractor.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/root/RootState.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/FakeHttpTransport.h"
#include "zelvoSDK/adapters/InteractorWrappers.h"

namespace zelvoSDK::test {
namespace {

namespace core = tazu::core;
using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;

// A transport that never reaches a server: every exchange fails to connect.
std::shared_ptr<const tazu::test::FakeHttpTransport> unreachable() {
    return std::make_shared<const tazu::test::FakeHttpTransport>(
        std::vector<core::HttpResult>{tazu::test::connectFailure()});
}

class Startup : public PresentedFlow {
protected:
    // Asks to close the shown flow and confirms.
    void closeAndConfirm() {
        auto* viewModel = rootViewModel();
        ASSERT_NE(viewModel, nullptr);
        viewModel->dispatch(RootIntent{RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
        ASSERT_TRUE(viewModel->alertShown());
        viewModel->pressAlertButton(1);
    }
};

TEST_F(Startup, MockFlowsEndWithTheirStatusAndPaymentOnce) {
    struct Case {
        MockModeType mode;
        SDKScreen last;
        RootIntent close;
        PaymentStatus status;
    };
    const Case cases[] = {
        {MockModeType::FullSuccessFlow, SDKScreen::SuccessResult,
         RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}},
         PaymentStatus::Success},
        {MockModeType::FullDeclineFlow, SDKScreen::DeclineResult,
         RootIntent{RootIntent::DeclineScreenIntent{mobileSDK_UI::ResultDeclineScreenIntent::Close}},
         PaymentStatus::Decline},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(rawValue(flow.mode));
        ZelvoSDK sdk(makeInteractor());
        Results results;
        sdk.presentPayment(&window, sampleOptions(flow.mode), results.completion());
        ASSERT_NE(container(), nullptr);
        ASSERT_TRUE(driveUntil(flow.last)) << describeShown();
        ASSERT_EQ(screen(), flow.last);
        rootViewModel()->dispatch(flow.close);
        expectEndedOnceWithPayment(results, flow.status);
    }
}

TEST_F(Startup, ClosingAndConfirmingEndsAsClosedByUser) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !container(); }));
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_FALSE(results.got[0].error());
    EXPECT_FALSE(results.got[0].payment());
}

TEST_F(Startup, AnInitFailureEndsWithItsErrorAfterTheAlert) {
    auto settings = fastFlowSettings();
    settings.transport = unreachable();
    ZelvoSDK sdk(makeInteractor(settings));
    std::vector<std::string> logged;
    const auto savedLevel = core::Log::minLevel();
    core::Log::setMinLevel(core::LogLevel::Debug);
    core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view line) { logged.emplace_back(line); });
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::Off), results.completion());
    ASSERT_TRUE(waitFor([&] { return rootViewModel() && rootViewModel()->alertShown(); }));
    EXPECT_TRUE(results.got.empty());
    rootViewModel()->pressAlertButton(0);
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
    ASSERT_TRUE(results.got[0].error());
    EXPECT_FALSE(results.got[0].error()->message().empty());
    EXPECT_FALSE(results.got[0].payment());
    // The screens showed a sentence of their own; the core's message is in the debug log.
    core::Log::setSink({});
    core::Log::setMinLevel(savedLevel);
    const auto& message = results.got[0].error()->message();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [&](const std::string& line) { return line.find(message) != std::string::npos; }));
}

TEST_F(Startup, ASecondFlowWhileOneIsShownIsRefusedAndTheFirstGoesOn) {
    ZelvoSDK sdk(makeInteractor());
    ZelvoSDK other(makeInteractor());
    Results first;
    Results second;
    Results third;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), first.completion());
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), second.completion());
    other.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), third.completion());
    ASSERT_TRUE(waitFor([&] { return second.got.size() == 1 && third.got.size() == 1; }));
    for (const auto* refused : {&second, &third}) {
        EXPECT_EQ(refused->got[0].status(), PaymentStatus::Error);
        ASSERT_TRUE(refused->got[0].error());
        EXPECT_EQ(refused->got[0].error()->code(), PaymentErrorCode::IllegalState);
        EXPECT_EQ(refused->got[0].error()->message(), "A payment flow is already shown");
    }
    EXPECT_EQ(window.contentItem()->findChildren<QQuickItem*>(QStringLiteral("zelvoPaymentContainer")).size(), 1);

    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    EXPECT_TRUE(first.got.empty());
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return !first.got.empty() && !container(); }));
    EXPECT_EQ(first.got[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_EQ(second.got.size(), 1U);

    // Once the first flow has ended, the next one starts.
    Results fourth;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), fourth.completion());
    EXPECT_NE(container(), nullptr);
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return !fourth.got.empty(); }));
    EXPECT_EQ(fourth.got[0].status(), PaymentStatus::ClosedByUser);
}

TEST_F(Startup, RefusedStartsEndAtOnceWithoutARequestOrAView) {
    auto transport = unreachable();
    auto settings = fastFlowSettings();
    settings.transport = transport;
    ZelvoSDK sdk(makeInteractor(settings));

    auto badAction = sampleOptions(MockModeType::Off);
    badAction->setAction(static_cast<ActionType>(9));
    QQuickItem orphan;
    struct Case {
        const char* name;
        std::function<void(ZelvoSDK::Completion)> start;
        PaymentErrorCode code;
    };
    const Case cases[] = {
        {"action outside the table",
         [&](auto completion) { sdk.presentPayment(&window, badAction, std::move(completion)); },
         PaymentErrorCode::IllegalArguments},
        {"no options", [&](auto completion) { sdk.presentPayment(&window, nullptr, std::move(completion)); },
         PaymentErrorCode::IllegalArguments},
        {"presenter in no window",
         [&](auto completion) {
             sdk.presentPayment(&orphan, sampleOptions(MockModeType::Off), std::move(completion));
         },
         PaymentErrorCode::IllegalState},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        Results results;
        refusal.start(results.completion());
        // Never inside the host's own call.
        EXPECT_TRUE(results.got.empty());
        EXPECT_EQ(container(), nullptr);
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
        EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
        ASSERT_TRUE(results.got[0].error());
        EXPECT_EQ(results.got[0].error()->code(), refusal.code);
    }
    EXPECT_TRUE(transport->sent().empty());
}

TEST_F(Startup, TheFlowOwnsItsCompletionAndTheSessionGoesWithTheFlow) {
    auto sdk = std::make_unique<ZelvoSDK>(makeInteractor());
    Results results;
    sdk->presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    auto wrapper = std::dynamic_pointer_cast<PayInteractorWrapper>(
        mobileSDK_UI::serviceLocator().resolve<mobileSDK_UI::PayInteractor>());
    ASSERT_TRUE(wrapper);
    EXPECT_FALSE(wrapper->tazuSession.expired());

    sdk.reset();
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    ASSERT_TRUE(waitFor([&] { return wrapper->tazuSession.expired(); }));
}

TEST_F(Startup, MockModeIsChosenByEachFlowsOwnOptions) {
    auto interactor = makeInteractor();
    struct Case {
        MockModeType mode;
        bool mock;
        std::string apiHost;
    };
    // In this order: a flow with mock mode off after a mock flow still talks to the provider.
    const Case cases[] = {{MockModeType::FullSuccessFlow, true, ""},
                          {MockModeType::Off, false, "api.test"},
                          {MockModeType::FullDeclineFlow, true, ""},
                          {MockModeType::Off, false, "api.test"}};
    for (const auto& flow : cases) {
        SCOPED_TRACE(rawValue(flow.mode));
        const auto config = interactor->configFor(*sampleOptions(flow.mode));
        EXPECT_EQ(config->mockConfig != nullptr, flow.mock);
        EXPECT_EQ(config->apiHost, flow.apiHost);
        EXPECT_NE(config, interactor->tazuConfig);
        EXPECT_TRUE(config->runtime);
    }
    EXPECT_EQ(interactor->tazuConfig->apiHost, "api.test");
    EXPECT_EQ(interactor->tazuConfig->wsApiHost, "ws.test");
    EXPECT_FALSE(interactor->tazuConfig->userAgentData);
}

TEST(HostApplication, DataComesFromTheRegisteredBundleElseFromQt) {
    const auto savedName = QCoreApplication::applicationName();
    const auto savedDomain = QCoreApplication::organizationDomain();
    struct Case {
        platform::BundleInfo bundle;
        QString name;
        QString domain;
        std::optional<std::string> bundleId;
        std::optional<std::string> appName;
    };
    const Case cases[] = {
        {{}, "Shop", "example.com", "com.example.Shop", "Shop"},
        {{}, "Shop", "", std::nullopt, "Shop"},
        {{}, "Shop", "shop.example.com", "com.example.shop.Shop", "Shop"},
        {{"org.host.app", std::nullopt, "Host App"}, "Shop", "example.com", "org.host.app", "Host App"},
    };
    for (const auto& host : cases) {
        platform::setMainBundle(host.bundle);
        QCoreApplication::setApplicationName(host.name);
        QCoreApplication::setOrganizationDomain(host.domain);
        const auto data = hostApplicationData();
        EXPECT_EQ(data.bundleId, host.bundleId) << host.name.toStdString();
        EXPECT_EQ(data.appName, host.appName) << host.name.toStdString();
    }
    platform::setMainBundle({});
    QCoreApplication::setApplicationName(savedName);
    QCoreApplication::setOrganizationDomain(savedDomain);
}

TEST(Versions, AreTheBuildsAndTheCores) {
    EXPECT_EQ(ZelvoSDK::sdkVersion(), ZELVO_SDK_VERSION);
    EXPECT_EQ(ZelvoSDK::buildNumber(), ZELVO_SDK_BUILD_NUMBER);
    EXPECT_EQ(ZelvoSDK::coreVerion(), core::TAZUCoreSession::metadata().version);
    EXPECT_EQ(ZelvoSDK::kSDKInitErrorCodeKey(), "SDKInitErrorCode");
    EXPECT_FALSE(ZelvoSDK::sdkVersion().empty());
}

TEST_F(Startup, TheEmbeddableViewStartsAFlowEachTimeItAppearsWithNoFlowOfItsOwn) {
    auto sdk = std::make_unique<ZelvoSDK>(makeInteractor());
    Results results;
    auto* view = sdk->getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    // Nothing before it appears.
    EXPECT_EQ(container(), nullptr);

    view->setParentItem(window.contentItem());
    ASSERT_NE(container(), nullptr);
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    // Disappearing and appearing again while its flow runs starts nothing.
    view->setVisible(false);
    view->setVisible(true);
    QTest::qWait(20);
    EXPECT_TRUE(results.got.empty());
    EXPECT_EQ(window.contentItem()->findChildren<QQuickItem*>(QStringLiteral("zelvoPaymentContainer")).size(), 1);
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return results.got.size() == 1 && !container(); }));

    view->setVisible(false);
    view->setVisible(true);
    ASSERT_NE(container(), nullptr);
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return results.got.size() == 2 && !container(); }));

    // Without its SDK it starts nothing.
    sdk.reset();
    view->setVisible(false);
    view->setVisible(true);
    EXPECT_EQ(container(), nullptr);
    delete view;
}

// However the host places the view, it starts its flow once it is in a shown window: made with
// its parent there, placed later, or made with a parent in a window that is shown later.
TEST_F(Startup, TheEmbeddableViewStartsItsFlowHoweverItIsPlaced) {
    enum class Placing { MadeWithParent, ParentSetLater, WindowShownLater };
    for (const auto placing : {Placing::MadeWithParent, Placing::ParentSetLater, Placing::WindowShownLater}) {
        SCOPED_TRACE(static_cast<int>(placing));
        ZelvoSDK sdk(makeInteractor());
        Results results;
        QQuickWindow later;
        later.resize(390, 844);
        QQuickWindow& shownIn = placing == Placing::WindowShownLater ? later : window;
        QQuickItem* view = nullptr;
        if (placing == Placing::ParentSetLater) {
            view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion());
            view->setParentItem(shownIn.contentItem());
        } else {
            view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion(),
                                      shownIn.contentItem());
        }
        if (placing == Placing::WindowShownLater) {
            QTest::qWait(20);
            later.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
        }
        ASSERT_TRUE(waitFor([&] { return zelvo::test::flowContainer(shownIn) != nullptr; })) << "no flow started";
        ASSERT_TRUE(zelvo::test::driveFlowUntil(shownIn, SDKScreen::SuccessResult));
        ASSERT_EQ(zelvo::test::flowScreen(shownIn), SDKScreen::SuccessResult);
        zelvo::test::flowRootViewModel(shownIn)->dispatch(
            RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
        ASSERT_TRUE(waitFor([&] { return results.got.size() == 1 && !zelvo::test::flowContainer(shownIn); }));
        EXPECT_EQ(results.got[0].status(), PaymentStatus::Success);
        delete view;
    }
}

// Qt's items live on the GUI thread: a flow asked for from another thread is refused there, and
// the SDK stays ready for the next flow.
TEST_F(Startup, AFlowAskedForFromAnotherThreadIsRefusedOnTheGuiThread) {
    ZelvoSDK sdk(makeInteractor());
    Results presented;
    Results embedded;
    std::vector<QThread*> completedOn;
    auto recordThread = [&](Results& into) {
        return [&into, &completedOn](const PaymentResult& result) {
            completedOn.push_back(QThread::currentThread());
            into.got.push_back(result);
        };
    };
    QQuickItem* view = nullptr;
    std::thread worker([&] {
        sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), recordThread(presented));
        view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), recordThread(embedded),
                                  window.contentItem());
    });
    worker.join();
    EXPECT_EQ(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return presented.got.size() == 1 && embedded.got.size() == 1; }));
    QTest::qWait(20);
    EXPECT_EQ(container(), nullptr);
    for (const Results* refused : {&presented, &embedded}) {
        ASSERT_EQ(refused->got.size(), 1U);
        EXPECT_EQ(refused->got[0].status(), PaymentStatus::Error);
        ASSERT_TRUE(refused->got[0].error());
        EXPECT_EQ(refused->got[0].error()->code(), PaymentErrorCode::IllegalState);
        EXPECT_EQ(refused->got[0].error()->message(), kNotOnGuiThread);
    }
    EXPECT_EQ(completedOn, (std::vector<QThread*>{qApp->thread(), qApp->thread()}));

    Results later;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), later.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; })) << describeShown();
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return later.got.size() == 1 && !container(); }));
    EXPECT_EQ(later.got[0].status(), PaymentStatus::ClosedByUser);
}

TEST_F(Startup, TheContainerCoversTheWindowAndTheSheetStaysPortraitOnWideWindows) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    auto* shown = container();
    EXPECT_EQ(shown->size(), window.contentItem()->size());
    auto* sheet = shown->findChild<QQuickItem*>(QStringLiteral("sheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width(), 390);

    window.resize(1280, 800);
    ASSERT_TRUE(waitFor([&] { return shown->width() == 1280; }));
    EXPECT_EQ(shown->height(), 800);
    EXPECT_LT(sheet->width(), sheet->height());
    EXPECT_NEAR(sheet->x() + sheet->width() / 2, 640, 1);
    closeAndConfirm();
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
}

// Many flows in one process leave nothing behind: every session, view and container goes.
TEST_F(Startup, AHundredFlowsInARowLeaveNothingBehind) {
    ZelvoSDK sdk(makeInteractor());
    // Qt adds an overlay for popups on the first alert and keeps it.
    qsizetype itemsAfterFirst = -1;
    for (int round = 0; round < 100; ++round) {
        Results results;
        sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
        ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; })) << round;
        auto wrapper = std::dynamic_pointer_cast<PayInteractorWrapper>(
            mobileSDK_UI::serviceLocator().resolve<mobileSDK_UI::PayInteractor>());
        closeAndConfirm();
        ASSERT_TRUE(waitFor([&] { return results.got.size() == 1 && !container(); })) << round;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(waitFor([&] { return wrapper->tazuSession.expired(); })) << round;
        if (round == 0) itemsAfterFirst = window.contentItem()->childItems().size();
        ASSERT_EQ(window.contentItem()->childItems().size(), itemsAfterFirst) << round;
        ASSERT_EQ(container(), nullptr);
    }
}

}  // namespace
}  // namespace zelvoSDK::test
