// Flows whose host does what it should not: texts far too long, windows and views destroyed
// while a flow shows, an engine that cannot load the screens. Each flow still ends exactly once.
#include <algorithm>
#include <memory>
#include <string>

#include <QAccessible>
#include <QDir>
#include <QCoreApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/utils/json/JsonCodec.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "mobileSDK_UI/services/ShownText.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/PatientFlow.h"
#include "tests/support/qt/Snapshot.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;

using HostileFlow = PresentedFlow;

// One SDK and one window serve all the cases in turn, so each pass has to bring its flow to a full
// end before the next one starts. The mock success flow is used, and no long text may stop it from
// reaching its payment.
TEST_F(HostileFlow, AMegabyteOfPaymentIdOrDescriptionShowsTheSheetAndCompletes) {
    // The shift gives 1,048,576 characters in a single word, which offers no space to wrap at.
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string paymentId;
        std::optional<std::string> description;
    };
    // The last case is the opposite of the first two: blank text with plenty of places to wrap,
    // where the id has its two visible letters at the very end and the description has none.
    const Case cases[] = {
        {"payment id", huge, std::nullopt},
        {"description", "flow_payment_1", huge},
        {"both, with spaces", std::string(1 << 20, ' ') + "id", std::string(1 << 20, ' ')},
    };
    ZelvoSDK sdk(makeInteractor());
    for (const auto& flow : cases) {
        SCOPED_TRACE(flow.name);
        auto options = std::make_shared<PaymentOptions>(627, flow.paymentId, 1000, "USD", flow.description,
                                                        "flow_customer", std::nullopt, std::nullopt);
        options->setSignature("flow-signature");
        options->setMockModeType(MockModeType::FullSuccessFlow);
        // Made anew for each case, so the count of one result starts from zero.
        Results results;
        sdk.presentPayment(&window, options, results.completion());
        ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; })) << describeShown();

        // Unfolded, the details show the texts cut short.
        QQuickItem* details = nullptr;
        // The button is looked up again on each poll, because it may appear later than the state
        // that names the screen. The pointer kept is the one from the last, successful look.
        ASSERT_TRUE(waitFor([&] {
            details = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("detailsButton"));
            return details != nullptr;
        }));
        // The click is given in window coordinates, so the centre of the button's own rectangle is
        // mapped to the scene first.
        QTest::mouseClick(&window, Qt::LeftButton, {}, details->mapToScene(details->boundingRect().center()).toPoint());
        ASSERT_TRUE(waitFor([&] { return zelvo::test::findShownItem(window.contentItem(), QStringLiteral("detailValue")) != nullptr; }));
        // The wait above comes first because the values appear after the click; listed too early,
        // there might be none and the loop would check nothing.
        const auto values = container()->findChildren<QQuickItem*>(QStringLiteral("detailValue"));
        for (const auto* value : values) {
            // The size is in UTF-16 units and includes the ellipsis of a cut text.
            EXPECT_LE(value->property("text").toString().size(), mobileSDK_UI::kShownTextLimit);
        }

        ASSERT_TRUE(driveUntil(SDKScreen::SuccessResult)) << describeShown();
        // The flow rests on its success screen, so the test closes that screen itself before it
        // waits for the result.
        rootViewModel()->dispatch(
            RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
        expectEndedOnceWithPayment(results, PaymentStatus::Success);
    }
}

// The provider's texts are shown bounded too: a decline message of any length shows the decline
// screen with its button in the window, and the flow ends once with the decline.
TEST(HostileProvider, AHugeDeclineMessageShowsTheDeclineScreenWithItsButtonAndEndsOnce) {
    const std::string sentence = "Declined by the issuer, please contact your bank. ";
    struct Case {
        const char* name;
        std::string message;
    };
    // The sentence has 50 characters, so the loop stops after 20,972 copies, at 1,048,600
    // characters, the first length not below 1,048,576.
    std::string megabyte;
    while (megabyte.size() < (1U << 20)) megabyte += sentence;
    // The cases differ in how they can be laid out: one short text, one that wraps at its spaces,
    // and one with no space to wrap at.
    const Case cases[] = {
        {"a sentence", sentence},
        {"a megabyte of sentences", megabyte},
        {"a megabyte in one word", std::string(1 << 20, 'x')},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Declared before the SDK and the window, so it is destroyed after them and its server can
        // answer for as long as they exist.
        tazu::test::DecliningProvider provider(one.message);
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Results results;
        sdk.presentPayment(&window, zelvo::test::providerOptions(), results.completion());

        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::DeclineResult));
        ASSERT_EQ(zelvo::test::flowScreen(window), SDKScreen::DeclineResult);
        QQuickItem* message = nullptr;
        ASSERT_TRUE(waitFor([&] {
            message = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("message"));
            return message != nullptr;
        }));
        EXPECT_LE(message->property("text").toString().size(), mobileSDK_UI::kShownTextLimit);
        // Once the screen has come in, its button lies inside the window.
        QQuickItem* button = nullptr;
        // Finding the button is not enough, since it can be shown and still lie below the edge. In
        // a window 844 high, a button from 780 to 828 passes, and one from 830 to 878 keeps the
        // wait going.
        ASSERT_TRUE(waitFor([&] {
            button = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("mainButton"));
            if (!button) return false;
            const QRectF area = button->mapRectToScene(button->boundingRect());
            return area.top() >= 0 && area.bottom() <= window.height();
        })) << "the decline screen's button is not in the window";

        // A real click at the button's place, rather than an intent sent to the view model, shows
        // that the customer can leave this screen. It depends on the wait above, as the point must
        // lie inside the window.
        QTest::mouseClick(&window, Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
        ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !zelvo::test::flowContainer(window); }));
        QTest::qWait(20);
        ASSERT_EQ(results.got.size(), 1U);
        EXPECT_EQ(results.got[0].status(), PaymentStatus::Decline);
    }
}

// An "/init" answer with as many translations as a map may hold shows the methods screen; one
// more is refused as an answer that cannot be read: the customer is told so, and the host
// receives that error once the customer has answered. Either comes in bounded time, whatever
// the size of the answer.
TEST(HostileProvider, AnInitAnswerWithTensOfThousandsOfTranslationsShowsTheScreenOrOneClearError) {
    // The field shown tells which of two endings to expect: the methods screen, or an alert
    // followed by an error.
    struct Case {
        const char* name;
        std::size_t translations;
        bool shown;
    };
    // The limit itself is still accepted, so the first two rows stand on either side of it. The
    // last row goes far past it, to show that a much larger answer is refused in the same way.
    const Case cases[] = {
        {"ten thousand, a megabyte", tazu::core::json::kMaxMapEntries, true},
        {"one more", tazu::core::json::kMaxMapEntries + 1, false},
        {"fifty thousand, five megabytes", 5 * tazu::core::json::kMaxMapEntries, false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        std::string translations = "{";
        // The number in each key keeps the keys distinct; repeated keys could count as one entry
        // and miss the limit being tested. The comma goes before each entry but the first, so the
        // object stays valid JSON.
        for (std::size_t i = 0; i < one.translations; ++i) {
            if (i) translations += ",\n";
            translations += "\"text_" + std::to_string(i) + "\": \"A sentence of the provider's own, number " +
                            std::to_string(i) + ", as long as a real one\"";
        }
        translations += "}";
        std::string answer = tazu::test::scripted::initAnswer(tazu::test::scripted::kSid);
        const std::string sample = R"("translations": {"title": "Payment"})";
        // The whole sample member is swapped, with its key and braces. If the scripted answer no
        // longer held that text, find would give npos and replace would throw, so the test cannot
        // go on with the small map.
        answer.replace(answer.find(sample), sample.size(), "\"translations\": " + translations);

        tazu::test::TestHttpsServer server;
        server.on(tazu::test::scripted::kInit, tazu::test::ScriptedReply::json(answer));
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(server.transportOptions()));
        Results results;
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(), results.completion());

        mobileSDK_UI::RootViewModelProtocol* viewModel = nullptr;
        // Either outcome ends the wait, so a wrong one fails at the checks below instead of
        // running into the time limit. The view model is null until the flow is shown, hence the
        // test before its use.
        ASSERT_TRUE(waitFor([&] {
            viewModel = zelvo::test::flowRootViewModel(window);
            return viewModel && (viewModel->alertShown() || zelvo::test::flowScreen(window) == SDKScreen::PaymentMethods);
        })) << "neither the methods screen nor an alert came";
        if (one.shown) {
            EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::PaymentMethods);
            EXPECT_FALSE(viewModel->alertShown());
            // An accepted answer leaves a running flow, which is closed here as a customer would:
            // ask to leave, then confirm with button 1. The refused answers take the other path,
            // below the continue.
            viewModel->dispatch(RootIntent{RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
            ASSERT_TRUE(viewModel->alertShown());
            viewModel->pressAlertButton(1);
            ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
            QTest::qWait(20);
            ASSERT_EQ(results.got.size(), 1U);
            EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
            continue;
        }
        EXPECT_NE(zelvo::test::flowScreen(window), SDKScreen::PaymentMethods);
        EXPECT_EQ(viewModel->alertTitle(), QStringLiteral("Unexpected server answer"));
        // This has to be checked before the button is pressed, since the press is what lets the
        // error through to the host.
        EXPECT_TRUE(results.got.empty()) << "the host heard of the error before the customer";
        // The last button is pressed, whatever their number: index 0 when there is one, index 1
        // when there are two.
        viewModel->pressAlertButton(static_cast<int>(viewModel->alertButtons().size()) - 1);
        expectOneError(results, PaymentErrorCode::ServerContentParsingError);
    }
}

// Titles of any length from the provider take a few lines at most, ended with an ellipsis, and
// are heard whole; the form under them and its main button stay in reach in a phone's window
// and in a small one.
TEST(HostileProvider, LongTitlesLeaveTheFormAndItsMainButtonInReach) {
    // The title is cut to exactly the limit, the longest text that shownText leaves whole. One
    // character more would end in an ellipsis, and the comparison with the spoken name below would
    // fail.
    std::string title;
    while (title.size() < std::size_t(mobileSDK_UI::kShownTextLimit)) title += "Choose how you would like to pay ";
    title.resize(mobileSDK_UI::kShownTextLimit);
    std::string answer = tazu::test::scripted::initAnswer(tazu::test::scripted::kSid);
    const std::string sample = R"("translations": {"title": "Payment"})";
    // The object is left open here. The loop adds three members, each with its leading comma, and
    // the closing brace comes with the replacement.
    std::string translations = R"("translations": {"title": "Payment")";
    for (const char* key : {"title_payment_methods", "title_payment_additional_data", "title_loading_screen"}) {
        translations += std::string(",\"") + key + "\": \"" + title + "\"";
    }
    answer.replace(answer.find(sample), sample.size(), translations + "}");

    // The small window leaves the body less height, so Pay is more likely to start out of view
    // there. Both sizes get a server, an SDK and a window of their own.
    for (const QSize size : {QSize(320, 480), QSize(390, 844)}) {
        const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
        SCOPED_TRACE(where);
        tazu::test::TestHttpsServer server;
        server.on(tazu::test::scripted::kInit, tazu::test::ScriptedReply::json(answer));
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(server.transportOptions()));
        Results results;
        QQuickWindow window;
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(), results.completion());
        ASSERT_TRUE(waitFor([&] { return zelvo::test::flowScreen(window) == SDKScreen::PaymentMethods; }));

        QQuickItem* heading = nullptr;
        QQuickItem* pay = nullptr;
        ASSERT_TRUE(waitFor([&] {
            heading = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("screenTitle"));
            pay = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("payButton"));
            return heading != nullptr && pay != nullptr;
        }));
        // The two checks belong together: at most three lines are drawn, and the text was really
        // cut to fit them, so the spoken name below is tested against a title that is not fully
        // visible.
        EXPECT_LE(heading->property("lineCount").toInt(), 3);
        EXPECT_TRUE(heading->property("truncated").toBool());
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(heading);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), title) << "a screen reader hears the whole title";

        // The customer scrolls the body under the header down to the main button: once the sheet
        // has come in, it comes whole into view below the header.
        QQuickItem* body = pay;
        while (body && !body->inherits("QQuickFlickable")) body = body->parentItem();
        // The walk up from Pay ends at null when no Flickable holds it, and there would be nothing
        // to scroll.
        ASSERT_NE(body, nullptr);
        // Positions are taken relative to this item because it moves with the scrolling, so Pay's
        // place in it does not depend on contentY.
        auto* content = body->property("contentItem").value<QQuickItem*>();
        const auto headerBottom = [&] { return heading->mapRectToScene(heading->boundingRect()).bottom(); };
        const auto payArea = [&] { return pay->mapRectToScene(pay->boundingRect()); };
        // No settled header ends at -1, so the first poll cannot pass and at least two polls have
        // to agree.
        qreal settledAt = -1;
        EXPECT_TRUE(waitFor([&] {
            const QRectF payInContent = pay->mapRectToItem(content, pay->boundingRect());
            // The farthest the body can scroll. It is held at zero when the content is shorter
            // than the body, because std::clamp needs an upper bound that is not below the lower
            // one.
            const qreal room = std::max(0.0, body->property("contentHeight").toReal() - body->height());
            // Puts Pay's bottom 16 above the body's lower edge where the range allows. With a body
            // 400 high, content of 900 and Pay ending at 820, contentY becomes 436; with Pay
            // ending at 890 the sum is 506 and is held to 500.
            body->setProperty("contentY", std::clamp(payInContent.bottom() + 16 - body->height(), 0.0, room));
            // Stores the new header position and returns the one from the poll before. While the
            // sheet slides, say from 120 to 100, the two differ and the wait goes on; once both
            // are 100, Pay's place is judged.
            const qreal header = std::exchange(settledAt, headerBottom());
            return header == settledAt && payArea().top() >= settledAt && payArea().bottom() <= window.height();
        })) << "Pay is out of reach: " << payArea().top() << " to " << payArea().bottom() << " under a header ending at "
            << headerBottom();
        window.grabWindow().save(QDir(zelvo::test::snapshotDirectory())
                                     .filePath(QStringLiteral("long-title-methods-%1x%2.png").arg(size.width()).arg(size.height())));
        // The check box under the card's fields keeps its words inside the form.
        if (auto* saveCard = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("saveCardBox"))) {
            // The search starts at the box, so the label of another check box cannot be taken for
            // this one.
            auto* words = zelvo::test::findShownItem(saveCard, QStringLiteral("checkBoxLabel"));
            ASSERT_NE(words, nullptr);
            const QRectF form = saveCard->parentItem()->mapRectToScene(saveCard->parentItem()->boundingRect());
            // The width of the drawn text is used rather than the label's own width, since words
            // can run past their item. The half pixel allowed below absorbs fractional layout:
            // with a form ending at 374, words may end at 374.5.
            const qreal end = words->mapToScene(QPointF(words->property("contentWidth").toReal(), 0)).x();
            EXPECT_LE(end, form.right() + 0.5) << "the check box's words run past the form";
        }

        auto* viewModel = zelvo::test::flowRootViewModel(window);
        ASSERT_NE(viewModel, nullptr);
        viewModel->dispatch(RootIntent{RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
        ASSERT_TRUE(viewModel->alertShown());
        viewModel->pressAlertButton(1);
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
        EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    }
}

// Checks the cutting on its own, without a window. The expected size includes the ellipsis, so a
// cut text never exceeds the limit.
TEST(ShownText, CutsLongTextsWithoutSplittingACharacter) {
    const QString surrogatePair = QString::fromUtf8("\xF0\x9F\x92\xB3");  // a card emoji, two UTF-16 units
    struct Case {
        QString text;
        qsizetype size;
        bool cut;
    };
    // Take L as the limit. L+1 letters become L-1 letters and the ellipsis, L in all. In the last
    // row L-2 letters and two pairs make L+2 units; keeping L-1 would end on the first half of a
    // pair, so L-2 letters and the ellipsis remain, L-1 in all.
    const Case cases[] = {
        {QString(), 0, false},
        {QString(mobileSDK_UI::kShownTextLimit, u'a'), mobileSDK_UI::kShownTextLimit, false},
        {QString(mobileSDK_UI::kShownTextLimit + 1, u'a'), mobileSDK_UI::kShownTextLimit, true},
        // The cut would fall inside the pair at the end, so the whole pair goes.
        {QString(mobileSDK_UI::kShownTextLimit - 2, u'a') + surrogatePair + surrogatePair,
         mobileSDK_UI::kShownTextLimit - 1, true},
    };
    for (const auto& one : cases) {
        const QString shown = mobileSDK_UI::shownText(one.text);
        EXPECT_EQ(shown.size(), one.size) << one.text.size();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), one.cut) << one.text.size();
        // An empty text is let through first, because back() needs at least one character. A high
        // surrogate at the end would be half of a character.
        EXPECT_FALSE(shown.isEmpty() ? false : shown.back().isHighSurrogate());
        // The overload for std::string must cut at the same place, although its text is UTF-8 and
        // a character may take several bytes.
        EXPECT_EQ(QString::fromStdString(mobileSDK_UI::shownText(one.text.toStdString())), shown);
    }
}

// The first flow gets a window of its own, so that one can be destroyed while the fixture's window
// stays for the second flow, started from the same SDK.
TEST_F(HostileFlow, DestroyingTheWindowMidFlowEndsItOnceAndALaterFlowWorks) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    auto doomed = shownPhoneWindow();
    sdk.presentPayment(doomed.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return zelvo::test::flowScreen(*doomed) == SDKScreen::PaymentMethods; }));
    // Taken while the flow runs and checked to be alive; otherwise the later wait for its end
    // could pass without proving anything.
    auto session = shownSession();
    ASSERT_FALSE(session.expired());

    // Destroys the window with the flow still in it, with no close intent before, so the error
    // expected next comes from the loss of the window.
    doomed.reset();
    expectOneIllegalState(results, kWindowDestroyed);
    // The core work of the lost flow stops with it.
    ASSERT_TRUE(waitFor([&] { return session.expired(); }));

    Results later;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), later.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; })) << describeShown();
    closeAndConfirm(window);
    ASSERT_TRUE(waitFor([&] { return !later.got.empty() && !container(); }));
    EXPECT_EQ(later.got[0].status(), PaymentStatus::ClosedByUser);
    // Looked at again after a whole second flow, which gave the first one plenty of time to report
    // twice.
    EXPECT_EQ(results.got.size(), 1U);
}

// The customer has already left when the window is lost, so there are two reasons to end, and the
// earlier one must be reported.
TEST_F(HostileFlow, AWindowDestroyedWhileTheFlowFadesOutKeepsTheFlowsOwnResult) {
    auto settings = fastFlowSettings();
    // Long enough that the short wait below falls well inside the fade, even on a slow machine.
    settings.transition = std::chrono::milliseconds(10'000);
    ZelvoSDK sdk(std::make_shared<SDKInteractor>(tazu::core::TAZUCoreSessionConfig::release("api.test", "ws.test"),
                                                 settings));
    Results results;
    auto doomed = shownPhoneWindow();
    sdk.presentPayment(doomed.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return zelvo::test::flowScreen(*doomed) == SDKScreen::PaymentMethods; }));
    closeAndConfirm(*doomed);
    // The fade takes ten seconds; the window goes in the middle of it.
    QTest::qWait(20);
    // Shows that the result is still held back during the fade. Were it already delivered,
    // destroying the window would test nothing.
    EXPECT_TRUE(results.got.empty());
    doomed.reset();
    // The result arrives without the rest of the ten seconds. Its status must be ClosedByUser, not
    // the illegal state that a window destroyed in mid-flow gives.
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    QTest::qWait(20);
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
}

// Here the host puts the flow's view into its own scene and then deletes it. The window survives,
// so container() can still be asked afterwards whether anything of the flow remains.
TEST_F(HostileFlow, DestroyingTheEmbeddedViewMidFlowEndsItsFlowOnce) {
    ZelvoSDK sdk(makeInteractor());
    Results results;
    auto* view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    view->setParentItem(window.contentItem());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods; }));
    auto session = shownSession();

    // The test deletes the view directly, without closing the flow first; the completion must then
    // receive the message for a lost view, not the one for a lost window.
    delete view;
    expectOneIllegalState(results, kPaymentViewDestroyed);
    ASSERT_TRUE(waitFor([&] { return !container() && session.expired(); }));
}

// Sends every request for the root view to a file that does not exist.
class BreakRootView final : public QQmlAbstractUrlInterceptor {
public:
    // Just the file name is compared, so the view is caught wherever it is loaded from. Other
    // addresses pass unchanged, which lets the host's own item load.
    QUrl intercept(const QUrl& url, DataType) override {
        if (url.fileName() == QStringLiteral("RootView.qml")) return QUrl(QStringLiteral("qrc:/missing/RootView.qml"));
        return url;
    }
};

// The flow is presented from an item that this test's engine created, so the screens are asked of
// the engine whose root view is diverted.
TEST_F(HostileFlow, AnEngineThatCannotLoadTheScreensEndsTheFlowWithAnError) {
    QQmlEngine engine;
    BreakRootView interceptor;
    engine.addUrlInterceptor(&interceptor);
    QQmlComponent hostItem(&engine);
    // The address given is a base for the inline text and no file is read from it. Its name is not
    // RootView.qml, so the interceptor leaves it alone.
    hostItem.setData("import QtQuick\nItem {}", QUrl::fromLocalFile(QStringLiteral("/host/Host.qml")));
    std::unique_ptr<QQuickItem> presenter(qobject_cast<QQuickItem*>(hostItem.create()));
    ASSERT_NE(presenter, nullptr) << hostItem.errorString().toStdString();
    presenter->setParentItem(window.contentItem());

    ZelvoSDK sdk(makeInteractor());
    Results results;
    sdk.presentPayment(presenter.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    QTest::qWait(20);
    ASSERT_EQ(results.got.size(), 1U);
    EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
    ASSERT_TRUE(results.got[0].error());
    // The text is required but not compared, as its wording is no part of what this test promises.
    // The container must be gone too, so a failed load leaves nothing over the host's window.
    EXPECT_FALSE(results.got[0].error()->message().empty());
    EXPECT_EQ(container(), nullptr);
    // The interceptor was declared after the engine and is destroyed before it, so the engine has
    // to let go of it first.
    engine.removeUrlInterceptor(&interceptor);
}

}  // namespace
}  // namespace zelvoSDK::test
