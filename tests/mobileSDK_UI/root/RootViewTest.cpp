#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtCore/qtestsupport_core.h>
#include <QtGui/qtestsupport_gui.h>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/support/qt/Snapshot.h"
#include "tests/support/qt/TestAnimationClock.h"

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
        auto* alert = root->property("alert").value<QObject*>();
        const bool settled = QTest::qWaitFor([&] {
            return qAbs(sheet->y() - 720 * 0.1) < 0.5 && (!viewModel.alertShown() || (alert->property("opened").toBool() &&
                                                                           alert->property("opacity").toReal() == 1.0));
        });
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
        auto* alert = root->property("alert").value<QObject*>();

        flow.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
        clock.advanceBy(500);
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
        // A click meant for "Continue payment" lands wherever the new alert's OK now lies: it
        // and the Return go nowhere.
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
