/*
 * Checks the loading screens twice: their view models over a fake root, for titles and close
 * intents, and their QML in real windows, for where items end up. The window tests create a
 * component with the root and a screen's source, show it, wait for exposure and layout, and only
 * then read positions. Reading earlier would give sizes from before the layout. The same measuring
 * compares header heights between screens.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>
#include <utility>

#include "mobileSDK_UI/screens/initialLoading/InitialLoadingScreenViewModel.h"
#include "mobileSDK_UI/screens/loading/LoadingScreenViewModel.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

TEST(LoadingScreens, TitlesByActionAndTheirCloseRequests) {
    // Sale and Auth share one title key.
    const std::vector<std::pair<ActionType, std::string_view>> keys{
        {ActionType::Sale, "sale_label"},
        {ActionType::Auth, "sale_label"},
        {ActionType::Tokenize, "tokenize_label"},
        {ActionType::Verify, "verify_label"},
    };
    for (const auto& [action, key] : keys) EXPECT_EQ(initialLoadingTitleKey(action), key);

    // The options stay shared with the state, so setting the language below shows in the next
    // title() call without a root change.
    auto options = std::make_shared<ScreenOptions>();
    options->actionType = ActionType::Tokenize;
    RootState state;
    state.paymentOptions = options;
    FakeRoot root(state);
    InitialLoadingScreenViewModel initial;
    initial.setParentViewModel(&root);
    EXPECT_EQ(initial.title(), "Saving the card") << "no language: the plain key";
    options->language = "EN";
    EXPECT_EQ(initial.title(), "Card saving") << "the language's override";
    options->language = "de";
    EXPECT_EQ(initial.title(), "Saving the card") << "no override for the language";

    LoadingScreenViewModel loading;
    loading.setParentViewModel(&root);
    initial.close();
    loading.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"initialLoading.close", "loading.close"}));
}

TEST_F(ScreenPictures, LoadingAndInitialLoading) {
    RootState state;
    state.paymentOptions = std::make_shared<ScreenOptions>();
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::Loading, QStringLiteral("screen-loading")));
    EXPECT_TRUE(render(root, SDKScreen::InitialLoading, QStringLiteral("screen-initial-loading")));
}

// The processing screen in the sheet of a phone-sized window (844 high) on a monitor 2160 high:
// everything the customer needs, Cancel Payment above all, lies inside the window. Runs on the
// tall offscreen screen (ctest's ui_tests_tall_screen).
TEST_F(ScreenPictures, ProcessingScreenFitsItsSheetOnATallScreen) {
    // A sheet sized by the screen and not by the window would go unnoticed on a low screen, so the
    // test is skipped there instead of passing without proof.
    if (QGuiApplication::primaryScreen()->size().height() < 2160) {
        GTEST_SKIP() << "needs a screen 2160 high: ui_tests_tall_screen";
    }
    constexpr int kWidth = 390;
    constexpr int kHeight = 844;
    RootState state;
    state.paymentOptions = std::make_shared<ScreenOptions>();
    FakeRoot root(state);
    for (const bool dark : {false, true}) {
        // The scheme is installed before the component is created, and window and component are
        // made anew for each pass, so the dark pass shares no items with the light one.
        installDefaultScheme(dark);
        QQuickWindow window;
        window.resize(kWidth, kHeight);
        QQmlComponent component(&engine);
        // The URL given with the source is the base for relative references and the name in error
        // messages. The QML itself comes from this string.
        component.setData(R"(
            import QtQuick
            import mobileSDK_UI
            BottomCardView {
                id: card
                required property RootViewModelProtocol parentViewModel
                required property url screenSource
                cardShown: true
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource(card.screenSource,
                        { "parentViewModel": card.parentViewModel, "startsAppearance": false })
                    // The entrance at its end, as the customer sees the screen once it settled.
                    onLoaded: {
                        entrance.animation = item.appearance;
                        entrance.progress = 1;
                    }
                }
                AnimationController { id: entrance }
            })",
                          QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/TallSheet.qml")));
        // Both properties are marked required, so creation fails without them. The cast stores the
        // root under the pointer type that the QML property declares.
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&root))},
             {QStringLiteral("screenSource"), ViewFactory::screenSource(SDKScreen::Loading)}}));
        // The cast also gives null when creation failed, so the next check reports the component's
        // own error text.
        auto* sheet = qobject_cast<QQuickItem*>(made.get());
        ASSERT_TRUE(sheet) << component.errorString().toStdString();
        // This sets the visual parent only; the unique_ptr still owns the sheet. Being declared
        // after the window, it is destroyed first.
        sheet->setParentItem(window.contentItem());
        sheet->setSize(QSizeF(kWidth, kHeight));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Layouts settle during polish, so positions read before this could be out of date.
        QQuickTest::qWaitForPolish(&window);
        // The check at the top looked at the primary screen; this one makes sure that the window
        // really is on a tall one.
        ASSERT_EQ(window.screen()->size().height(), 2160);

        // What the customer sees: the sheet, as far as the window shows it.
        auto* card = sheet->property("sheet").value<QQuickItem*>();
        ASSERT_TRUE(card);
        // The card is cut to the window: one reaching from y 500 to 900 counts only down to 844,
        // so a link at y 850 fails even though it lies inside the card.
        const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                                 .intersected(QRectF(0, 0, kWidth, kHeight));
        for (const char* part : {"dots", "title", "subtitle", "cancelLink", "footer"}) {
            // Found by objectName, so renaming a part in the QML ends the test here with the
            // part's name.
            auto* item = sheet->findChild<QQuickItem*>(QString::fromLatin1(part));
            ASSERT_TRUE(item) << part;
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(shown.contains(place)) << part << " at y " << place.y() << " to " << place.bottom()
                                               << (dark ? " (dark)" : " (light)");
        }
        const QString path = QDir(zelvo::test::snapshotDirectory())
                                 .filePath(dark ? QStringLiteral("screen-loading-tall-dark.png")
                                                : QStringLiteral("screen-loading-tall-light.png"));
        // Saving returns false when the file cannot be written, which fails the test.
        EXPECT_TRUE(window.grabWindow().save(path));
    }
}

// Where a screen's title and close button sit in the sheet, once laid out.
std::pair<qreal, qreal> headerPlace(QQmlEngine& engine, FakeRoot& root, SDKScreen screen) {
    // The result holds two y positions, the title's first and the close button's second. A failure
    // returns zeros and marks the test as failed.
    QQuickWindow window;
    window.resize(390, 760);
    QQmlComponent component(&engine, kScreenSample);
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&root))},
         {QStringLiteral("screenSource"), ViewFactory::screenSource(screen)}}));
    auto* sample = qobject_cast<QQuickItem*>(made.get());
    if (!sample) {
        // ASSERT macros return without a value and do not compile in a function that returns one,
        // hence ADD_FAILURE and an explicit return.
        ADD_FAILURE() << component.errorString().toStdString();
        return {};
    }
    sample->setParentItem(window.contentItem());
    sample->setSize(QSizeF(390, 760));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickTest::qWaitForPolish(&window);
    auto* title = sample->findChild<QQuickItem*>(QStringLiteral("screenTitle"));
    // Screens name their title item in one of two ways, so the second name is tried when the first
    // finds nothing.
    if (!title) title = sample->findChild<QQuickItem*>(QStringLiteral("title"));
    auto* close = sample->findChild<QQuickItem*>(QStringLiteral("closeButton"));
    if (!title || !close) {
        ADD_FAILURE() << "no title or close button";
        return {};
    }
    // Positions are taken relative to the sample, which makes them comparable between windows.
    return {title->mapToItem(sample, QPointF()).y(), close->mapToItem(sample, QPointF()).y()};
}

TEST_F(ScreenPictures, TitlesSitAtTheSameHeightOnEveryScreen) {
    // One state serves the four screens: it has a method, a customer field and a clarification
    // field, so each has something to show.
    RootState state = paidWithCard();
    state.payment.reset();
    auto street = std::make_shared<FakeCustomerField>();
    street->labelText = "Street";
    state.customerFields = std::vector<std::shared_ptr<const CustomerField>>{street};
    state.clarificationFields =
        std::vector<std::shared_ptr<const ClarificationField>>{std::make_shared<ScreenClarificationField>("passport")};
    FakeRoot root(state);
    const auto initial = headerPlace(engine, root, SDKScreen::InitialLoading);
    // Zero is also what a failed measurement returns, so this keeps an unmeasured header from
    // serving as the reference.
    EXPECT_GT(initial.first, 0);
    for (const auto screen : {SDKScreen::PaymentMethods, SDKScreen::CustomerFields, SDKScreen::ClarificationFields}) {
        // The pairs are compared exactly, with no tolerance: title and close button must both
        // match the initial loading screen.
        EXPECT_EQ(headerPlace(engine, root, screen), initial) << name(screen);
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
