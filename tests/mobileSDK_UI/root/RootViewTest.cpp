#include <gtest/gtest.h>

#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtCore/qtestsupport_core.h>
#include <QtGui/qtestsupport_gui.h>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/mobileSDK_UI/fields/FindItem.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/support/qt/Snapshot.h"
#include "tests/support/qt/TestAnimationClock.h"
#include "tests/support/EventBound.h"

namespace mobileSDK_UI::test {
namespace {

// Renders the root over the view model in both schemes once the card has slid in and the
// alert has opened (both animate), and saves "<name>-light.png" and "<name>-dark.png".
bool renderRoot(QQmlEngine& engine, RootViewModelProtocol& viewModel, const QString& name) {
    bool ok = true;
    for (const bool dark : {false, true}) {
        installDefaultScheme(dark);
        QQuickWindow window;
        window.resize(390, 720);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return false;
        }
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(390, 720));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        auto* sheet = root->property("navigation").value<QQuickItem*>()->findChild<QQuickItem*>(QStringLiteral("sheet"));
        const bool settled = QTest::qWaitFor([&] {
            // The alert is made once it is wanted.
            auto* alert = root->property("alert").value<QObject*>();
            return qAbs(sheet->y() - 720 * 0.1) < 0.5 &&
                   (!viewModel.alertShown() ||
                    (alert && alert->property("opened").toBool() && alert->property("opacity").toReal() == 1.0 &&
                     alert->property("takesPresses").toBool()));
        }, zelvo::test::kEventBoundMs);
        EXPECT_TRUE(settled) << name.toStdString();
        const QString path = QDir(zelvo::test::snapshotDirectory())
                                 .filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        ok = window.grabWindow().save(path) && ok;
    }
    return ok;
}

class RootView : public ::testing::Test {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    void TearDown() override { UIScheme::setColorScheme(std::make_shared<DefaultLight>()); }

    QQmlEngine engine;
};

// A root view over a flow in a window of its own, on the test's animation clock.
class ShownRoot {
public:
    ShownRoot(QQmlEngine& engine, RootHarness& flow) {
        window.resize(390, 720);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
        made.reset(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&flow.viewModel()))}}));
        root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(390, 720));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Null until the flow first wants an alert.
    QObject* alert() const { return root->property("alert").value<QObject*>(); }

    QQuickItem* screen() const {
        auto* navigation = root->property("navigation").value<QQuickItem*>();
        auto* loader = navigation ? navigation->property("screen").value<QQuickItem*>() : nullptr;
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }
    QQuickItem* focused() const { return window.activeFocusItem(); }
    // The focused item, when a screen reader can meet it: what it then speaks.
    QAccessibleInterface* focusedNode() const {
        QAccessibleInterface* node = focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
        return node && node->isValid() && !node->state().invisible ? node : nullptr;
    }
    bool focusIsOn(const QQuickItem* item) const {
        for (QQuickItem* at = focused(); at; at = at->parentItem()) {
            if (at == item) return true;
        }
        return false;
    }
    void key(Qt::Key key) { QTest::keyClick(&window, key); }

    zelvo::test::TestAnimationClock clock;
    QQuickWindow window;
    std::unique_ptr<QObject> made;
    QQuickItem* root = nullptr;
};

TEST_F(RootView, AssemblyInstallsTheFlowsSchemeAndTextsAndSubscribesAtOnce) {
    auto options = std::make_shared<Options>();
    options->dark = true;
    options->brand = QColor(0x8E, 0x24, 0xAA);
    auto init = platform::Subject<InitEvent, CoreError>::create();
    std::vector<std::string> finishes;
    const auto before = serviceLocator().resolve<TranslationsManager>();

    auto view = ViewFactory::assembleRootView(engine, options, init->publisher(),
                                              [&](const PaymentFlowFinishedReason& reason) { finishes.push_back(describe(reason)); });

    ASSERT_NE(view, nullptr);
    const auto scheme = UIScheme::colorScheme();
    EXPECT_TRUE(scheme->isDark());
    EXPECT_EQ(scheme->color(ColorRole::BrandPrimary), QColor(0x8E, 0x24, 0xAA));
    const auto manager = serviceLocator().resolve<TranslationsManager>();
    EXPECT_NE(manager, nullptr);
    EXPECT_NE(manager, before) << "each flow registers its own";
    auto* viewModel = view->findChild<RootViewModel*>();
    ASSERT_NE(viewModel, nullptr);
    EXPECT_TRUE(viewModel->state().isLoading) << "subscribed to the init stream";

    init->fail(CoreError(CoreErrorCode::NetworkError, "offline"));
    viewModel->pressAlertButton(0);
    EXPECT_EQ(finishes, std::vector<std::string>{"withError(networkError,offline)"});
}

TEST_F(RootView, APictureOfTheRootWithAnAlert) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.init->fail(CoreError(CoreErrorCode::NetworkError, "The connection to the payment server was lost."));
    EXPECT_TRUE(renderRoot(engine, flow.viewModel(), QStringLiteral("root-alert")));
}

// A page's alert at its longest: six lines of the page's text, then the cut.
TEST_F(RootView, APictureOfAPagesMessage) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.viewModel().showPageMessage(
        QUrl(QStringLiteral("https://acs.secure-verification.bank.example/challenge")),
        QStringLiteral("The code you entered is wrong.\nYou have 2 attempts left.\nA new code was sent to +44 ••• ••• 0421.\n"
                       "Codes expire after 5 minutes.\nDo not share this code with anyone.\nCall us on the number on your card.\n"
                       "This line is past the sixth."));
    EXPECT_TRUE(renderRoot(engine, flow.viewModel(), QStringLiteral("root-page-message")));
}

// The notice of a bank's page that does not answer, once its buttons take presses.
TEST_F(RootView, APictureOfThePageNotRespondingNotice) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.viewModel().showPageNotResponding();
    EXPECT_TRUE(renderRoot(engine, flow.viewModel(), QStringLiteral("root-page-not-responding")));
}

// The same notice once the page answered: it says so, and leads back to the page.
TEST_F(RootView, APictureOfThePageRespondingAgainNotice) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.viewModel().showPageNotResponding();
    flow.viewModel().pageRespondsAgain();
    EXPECT_TRUE(renderRoot(engine, flow.viewModel(), QStringLiteral("root-page-responding-again")));
}

TEST_F(RootView, APictureOfTheCloseWarning) {
    auto options = std::make_shared<Options>();
    options->language = "en";
    RootHarness flow(options);
    flow.initWith({cardMethod()});
    flow.dispatch(RootIntent::NavigationIntent{NavigationComponentIntent::Close});
    EXPECT_TRUE(renderRoot(engine, flow.viewModel(), QStringLiteral("root-close-warning")));
}

// The button named `name` among the shown alert's buttons (a Repeater's, so not found by name).
QQuickItem* alertButton(QObject& alert, const QString& name) {
    auto* row = alert.property("footer").value<QQuickItem*>();
    if (!row) return nullptr;
    for (auto* child : row->childItems()) {
        if (child->objectName() == name) return child;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()).toPoint(); }

void payWithANewCard(RootHarness& flow) {
    flow.initWith({cardMethod("c1")});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
}

QString textColourOf(QQuickItem& button) {
    auto* content = button.property("contentItem").value<QQuickItem*>();
    return content ? content->property("color").value<QColor>().name() : QString();
}

// While it lives, `window` draws nothing, as on a machine too busy to: its requests to draw are
// dropped.
class HeldFrames final : public QObject {
public:
    explicit HeldFrames(QQuickWindow& window) : window_(window) { window_.installEventFilter(this); }
    ~HeldFrames() override { window_.removeEventFilter(this); }
    HeldFrames(const HeldFrames&) = delete;
    HeldFrames& operator=(const HeldFrames&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }

private:
    QQuickWindow& window_;
};

// Waits until the window has handed a frame to the screen, so that it shows what changed before,
// and the application has heard of it.
bool frameShown(QQuickWindow& window) {
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    if (!swapped.wait(zelvo::test::kEventBoundMs)) return false;
    QCoreApplication::processEvents();
    return true;
}

QString descriptionOf(QQuickItem& item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&item);
    return node ? node->text(QAccessible::Description) : QStringLiteral("(not exposed)");
}

// "Cancel this payment?" asked on the processing screen. When the provider asked for more under
// it, the focus lands on the new screen's first input however the customer answers "Continue
// payment" (where a screen reader speaks it); when nothing changed, it goes back where it was.
TEST_F(RootView, AnsweringTheCloseWarningFocusesTheScreenThatCameUnderIt) {
    enum class Answer { Escape, Return, Pointer, AssistivePress };
    const std::pair<Answer, const char*> answers[] = {
        {Answer::Escape, "Escape"}, {Answer::Return, "Return"}, {Answer::Pointer, "pointer"},
        {Answer::AssistivePress, "assistive press"}};
    for (const bool screenChanged : {true, false}) {
        for (const auto& [answer, answerName] : answers) {
            SCOPED_TRACE(std::string(answerName) + (screenChanged ? ", a new screen under it" : ", the same screen"));
            RootHarness flow;
            payWithANewCard(flow);
            ShownRoot shown(engine, flow);
            ASSERT_NE(shown.root, nullptr);
            shown.clock.advanceBy(600);
            QQuickItem* focusedBefore = shown.focused();
            ASSERT_NE(shown.focusedNode(), nullptr) << "the processing screen's title has the focus";

            ASSERT_EQ(shown.alert(), nullptr) << "no alert is made before one is wanted";
            shown.key(Qt::Key_Escape);
            shown.clock.advanceBy(300);
            QObject* alert = shown.alert();
            ASSERT_NE(alert, nullptr);
            ASSERT_TRUE(alert->property("opened").toBool());
            if (screenChanged) {
                flow.payEvent(PayEvent::OnCustomerFields{fields(2)});
                shown.clock.advanceBy(300);
                ASSERT_EQ(flow.screen(), SDKScreen::CustomerFields);
                ASSERT_TRUE(flow.viewModel().alertShown());
            }
            // The alert lays its buttons out once it knows its width: press where they settled.
            QQuickTest::qWaitForPolish(&shown.window);
            QQuickItem* keepPaying = alertButton(*alert, QStringLiteral("alertButton0"));
            ASSERT_NE(keepPaying, nullptr);
            switch (answer) {
                case Answer::Escape:
                    shown.key(Qt::Key_Escape);
                    break;
                case Answer::Return:
                    shown.key(Qt::Key_Return);
                    break;
                case Answer::Pointer:
                    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, centreOf(*keepPaying));
                    break;
                case Answer::AssistivePress:
                    QAccessible::queryAccessibleInterface(keepPaying)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                    break;
            }
            shown.clock.advanceBy(300);
            ASSERT_FALSE(alert->property("visible").toBool());
            EXPECT_TRUE(flow.finishes.empty());
            QAccessibleInterface* spoken = shown.focusedNode();
            ASSERT_NE(spoken, nullptr) << "nothing a screen reader can speak has the focus";
            if (screenChanged) {
                EXPECT_TRUE(shown.focusIsOn(shown.screen()));
                EXPECT_EQ(spoken->role(), QAccessible::EditableText) << spoken->text(QAccessible::Name).toStdString();
                EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("visible0"));
            } else {
                EXPECT_EQ(shown.focused(), focusedBefore);
            }
        }
    }
}

// A network error takes the place of the open close warning: it is told as an alert that opens
// is (a notice in the alert, which a screen reader says with the alert's title and message), and
// until its buttons take presses they look unavailable and say so.
TEST_F(RootView, AnAlertThatTakesAnOpenAlertsPlaceIsToldAndShowsItsButtonsAreNotReady) {
    RootHarness flow;
    payWithANewCard(flow);
    ShownRoot shown(engine, flow);
    ASSERT_NE(shown.root, nullptr);
    shown.clock.advanceBy(600);
    flow.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
    shown.clock.advanceBy(500);
    QObject* alert = shown.alert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->property("opened").toBool());
    QQuickItem* keepPaying = alertButton(*alert, QStringLiteral("alertButton0"));
    ASSERT_NE(keepPaying, nullptr);
    const QString readyColour = textColourOf(*keepPaying);
    EXPECT_EQ(descriptionOf(*keepPaying), QString());
    auto* notice = findItem(shown.window.contentItem(), QStringLiteral("alertNotice"));
    ASSERT_NE(notice, nullptr) << "the alert has a notice";
    QSignalSpy toggled(notice, &QQuickItem::visibleChanged);

    flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::NetworkTimeout, "slow"));
    ASSERT_TRUE(frameShown(shown.window));
    shown.clock.advanceBy(10);
    ASSERT_EQ(flow.viewModel().alertButtons().size(), 1);
    const QString told = flow.viewModel().alertTitle();
    EXPECT_EQ(toggled.count(), 2) << "shown for a moment, after the focus moved";
    QAccessibleInterface* noticeNode = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(noticeNode, nullptr);
    EXPECT_EQ(noticeNode->role(), QAccessible::Notification);
    EXPECT_EQ(noticeNode->text(QAccessible::Name), told);
    EXPECT_EQ(shown.alert(), alert) << "the new alert is told in the same dialog";
    QQuickItem* ok = alertButton(*alert, QStringLiteral("alertButton0"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasActiveFocus());
    EXPECT_EQ(descriptionOf(*ok), QStringLiteral("Not available yet"));
    EXPECT_NE(textColourOf(*ok), readyColour) << "drawn as unavailable";
    EXPECT_TRUE(shown.window.grabWindow().save(
        QDir(zelvo::test::snapshotDirectory()).filePath(QStringLiteral("root-alert-replacing-held-light.png"))));

    shown.clock.advanceBy(500);
    EXPECT_EQ(descriptionOf(*ok), QString());
    EXPECT_EQ(textColourOf(*ok), readyColour);
    EXPECT_EQ(toggled.count(), 2) << "told once";
}

// The notice that a page does not respond comes unasked, where the customer may be clicking: a
// click that lands as it opens does nothing, and nothing is shown or told of that moment (its
// buttons look and read as ready). After it, Cancel payment ends the flow.
TEST_F(RootView, AnUnaskedAlertIgnoresAClickAsItOpensWithoutSayingSo) {
    RootHarness flow;
    payWithANewCard(flow);
    ShownRoot shown(engine, flow);
    ASSERT_NE(shown.root, nullptr);
    shown.clock.advanceBy(600);
    flow.viewModel().showPageNotResponding();
    shown.clock.advanceBy(10);
    QObject* alert = shown.alert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->property("opened").toBool());
    QQuickTest::qWaitForPolish(&shown.window);
    QQuickItem* wait = alertButton(*alert, QStringLiteral("alertButton0"));
    QQuickItem* cancel = alertButton(*alert, QStringLiteral("alertButton1"));
    ASSERT_TRUE(wait && cancel);
    EXPECT_TRUE(wait->hasActiveFocus());
    EXPECT_EQ(descriptionOf(*cancel), QString());
    const QString readyColour = textColourOf(*cancel);

    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, centreOf(*cancel));
    EXPECT_TRUE(flow.finishes.empty()) << "a click on its way as the notice opened cancelled the payment";
    EXPECT_TRUE(flow.viewModel().alertShown());
    shown.clock.advanceBy(500);
    EXPECT_EQ(textColourOf(*cancel), readyColour) << "the moment was shown";
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, centreOf(*cancel));
    EXPECT_EQ(flow.finishes, std::vector<std::string>{"byUser"});
}

// The arrows move among an alert's buttons as Tab and Shift+Tab do, round from the last to the
// first; the button they lead to shows its focus. Before, they were taken and did nothing.
TEST_F(RootView, ArrowsMoveAmongAnAlertsButtonsAsTabDoes) {
    RootHarness flow;
    payWithANewCard(flow);
    ShownRoot shown(engine, flow);
    ASSERT_NE(shown.root, nullptr);
    shown.clock.advanceBy(600);
    flow.viewModel().showPageNotResponding();
    shown.clock.advanceBy(600);
    QObject* alert = shown.alert();
    ASSERT_NE(alert, nullptr);
    QQuickItem* wait = alertButton(*alert, QStringLiteral("alertButton0"));
    QQuickItem* cancel = alertButton(*alert, QStringLiteral("alertButton1"));
    ASSERT_TRUE(wait && cancel);
    ASSERT_TRUE(wait->hasActiveFocus());
    const std::pair<Qt::Key, QQuickItem*> moves[] = {{Qt::Key_Right, cancel}, {Qt::Key_Right, wait}, {Qt::Key_Left, cancel},
                                                     {Qt::Key_Up, wait},     {Qt::Key_Down, cancel}, {Qt::Key_Down, wait}};
    for (const auto& [key, to] : moves) {
        shown.key(key);
        EXPECT_TRUE(to->hasActiveFocus()) << "after key " << key;
        EXPECT_TRUE(to->property("showsFocusRing").toBool());
    }
    EXPECT_TRUE(flow.viewModel().alertShown());
    EXPECT_TRUE(flow.finishes.empty());
}

// As the page answers, the notice that it did not respond takes its new words in place: a
// Return on its way does nothing for a moment from the frame that shows them, however late a busy
// machine draws it, then presses the focused Back to the page, which only closes it. Nothing the
// customer pressed ends the flow or reaches the page. Before, the moment counted from the change:
// drawn 600 ms late, the new words came with buttons that already took the Return.
TEST_F(RootView, TheNoticeOfAPageThatAnsweredTakesAReturnOnlyAMomentAfterItShowsAndLeadsBack) {
    RootHarness flow;
    payWithANewCard(flow);
    ShownRoot shown(engine, flow);
    ASSERT_NE(shown.root, nullptr);
    shown.clock.advanceBy(600);
    QSignalSpy waited(&flow.viewModel(), &RootViewModelProtocol::pageWaitChosen);
    flow.viewModel().showPageNotResponding();
    shown.clock.advanceBy(600);
    {
        // The machine draws the new words 600 ms late.
        const HeldFrames held(shown.window);
        flow.viewModel().pageRespondsAgain();
        shown.clock.advanceBy(600);
    }
    ASSERT_TRUE(frameShown(shown.window));
    QObject* alert = shown.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->property("title").toString(), QStringLiteral("Page responding again"));
    QQuickItem* back = alertButton(*alert, QStringLiteral("alertButton0"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hasActiveFocus());
    QAccessibleInterface* backNode = QAccessible::queryAccessibleInterface(back);
    ASSERT_NE(backNode, nullptr);
    EXPECT_EQ(backNode->text(QAccessible::Name), QStringLiteral("Back to the page"));
    shown.key(Qt::Key_Return);
    EXPECT_TRUE(flow.viewModel().alertShown()) << "a Return on its way pressed the new button";
    shown.clock.advanceBy(500);
    shown.key(Qt::Key_Return);
    EXPECT_FALSE(flow.viewModel().alertShown());
    EXPECT_EQ(waited.count(), 0);
    EXPECT_TRUE(flow.finishes.empty());
}

// A key meant for the processing screen that lands as the result takes its place does nothing
// there, so the customer sees the result. After that moment Return presses the result's main
// button while its title keeps the focus (and was spoken), and Escape closes it.
TEST_F(RootView, AResultIgnoresKeysForAMomentThenReturnPressesItsMainButton) {
    const auto paid = std::make_shared<FakePayment>("c1");
    struct Row {
        const char* name;
        PayEvent::Case result;
        Qt::Key key;
        std::string finish;
    };
    const Row rows[] = {
        {"success, Return", PayEvent::OnCompleteWithSuccess{paid}, Qt::Key_Return, "success(c1)"},
        {"success, Escape", PayEvent::OnCompleteWithSuccess{paid}, Qt::Key_Escape, "success(c1)"},
        {"decline, Return", PayEvent::OnCompleteWithDecline{false, std::nullopt, paid}, Qt::Key_Return, "decline(c1)"},
        {"decline, Escape", PayEvent::OnCompleteWithDecline{false, std::nullopt, paid}, Qt::Key_Escape, "decline(c1)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RootHarness flow;
        payWithANewCard(flow);
        ShownRoot shown(engine, flow);
        ASSERT_NE(shown.root, nullptr);
        shown.clock.advanceBy(600);
        flow.payEvent(row.result);
        shown.clock.advanceBy(20);
        ASSERT_NE(flow.screen(), SDKScreen::Loading);
        ASSERT_TRUE(shown.focusIsOn(shown.screen()));
        for (const Qt::Key early : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) shown.key(early);
        QTest::mouseClick(&shown.window, Qt::LeftButton, {}, QPoint(195, 20));
        shown.clock.advanceBy(20);
        EXPECT_TRUE(flow.finishes.empty());
        EXPECT_FALSE(flow.viewModel().alertShown()) << "the backdrop's tap asked nothing either";

        shown.clock.advanceBy(500);
        ASSERT_NE(shown.focusedNode(), nullptr);
        EXPECT_EQ(shown.focusedNode()->role(), QAccessible::Heading) << "the title keeps the focus";
        shown.key(row.key);
        EXPECT_EQ(flow.finishes, std::vector<std::string>{row.finish});
    }
}

// "Cancel this payment?" is open when the payment fails: the error alert takes its place, and a
// press on its way to "Continue payment" lands on the new alert's only button. For a moment the
// new alert takes no press, by pointer or key; then it answers as any alert does.
TEST_F(RootView, AnAlertThatTakesAnOpenAlertsPlaceIgnoresPressesForAMoment) {
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "answered by key" : "answered by pointer");
        zelvo::test::TestAnimationClock clock;
        RootHarness flow;
        flow.initWith({cardMethod("c1")});
        flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
        QQuickWindow window;
        window.resize(390, 720);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&flow.viewModel()))}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(390, 720));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        flow.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
        clock.advanceBy(500);
        auto* alert = root->property("alert").value<QObject*>();
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(alert->property("opened").toBool());
        QQuickItem* keepPaying = alertButton(*alert, QStringLiteral("alertButton0"));
        ASSERT_NE(keepPaying, nullptr);
        EXPECT_TRUE(keepPaying->hasActiveFocus()) << "the safe answer has the focus";

        flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::NetworkTimeout, "slow"));
        clock.advanceBy(10);
        ASSERT_EQ(flow.viewModel().alertButtons().size(), 1);
        QQuickItem* ok = alertButton(*alert, QStringLiteral("alertButton0"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->hasActiveFocus()) << "the new alert's button has the focus";
        // A click meant for "Continue payment" lands wherever the new alert's OK now lies, once
        // laid out: it and the Return go nowhere.
        QQuickTest::qWaitForPolish(&window);
        const QPoint aimedAt = centreOf(*ok);
        QTest::mouseClick(&window, Qt::LeftButton, {}, aimedAt);
        QTest::keyClick(&window, Qt::Key_Return);
        clock.advanceBy(400);
        QTest::mouseClick(&window, Qt::LeftButton, {}, aimedAt);
        EXPECT_TRUE(flow.finishes.empty());
        EXPECT_TRUE(flow.viewModel().alertShown());

        // Once the moment has passed, the customer who read the alert answers it.
        clock.advanceBy(150);
        if (byKeyboard) {
            QTest::keyClick(&window, Qt::Key_Return);
        } else {
            QTest::mouseClick(&window, Qt::LeftButton, {}, aimedAt);
        }
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(networkTimeout,slow)"});
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
