/*
 * Loads a sample QML page and checks that its colours and icon come from the scheme installed in
 * UIScheme, both at load and after another scheme replaces it while the page lives. The installed
 * scheme is shared beyond a single test, so the fixture puts the plain light one back in TearDown.
 * The first test reads properties of the live items, the second draws the page in both schemes
 * through the snapshot helper.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

const QUrl kSample = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/ThemeSample.qml"));

class ThemeSample : public ::testing::Test {
protected:
    // Has to come before a page is loaded, since the engine looks up the page's imports in this
    // list while compiling it.
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    void TearDown() override { UIScheme::setColorScheme(std::make_shared<DefaultLight>()); }

    QQmlEngine engine;
};

TEST_F(ThemeSample, BindingsFollowASchemeChange) {
    QQmlComponent component(&engine, kSample);
    // Owns the root item, and with it the children found below, so those raw pointers are valid
    // while `sample` lives.
    std::unique_ptr<QObject> sample(component.create());
    ASSERT_NE(sample, nullptr) << component.errorString().toStdString();
    auto* button = sample->findChild<QQuickItem*>(QStringLiteral("payButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(sample->property("color").value<QColor>(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(button->property("color").value<QColor>(), QColor(0x00, 0x57, 0x9E));

    UIScheme::setColorScheme(std::make_shared<DefaultDark>(QColor(0x8E, 0x24, 0xAA)));
    // Runs whatever the change left queued in the event loop before the properties are read again.
    QCoreApplication::processEvents();

    EXPECT_EQ(sample->property("color").value<QColor>(), QColor(0x18, 0x18, 0x26));
    // The colour given to DefaultDark above, so the button follows the brand colour and not a
    // fixed dark one.
    EXPECT_EQ(button->property("color").value<QColor>(), QColor(0x8E, 0x24, 0xAA));
    auto* icon = sample->findChild<QQuickItem*>(QStringLiteral("brandIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toUrl().fileName(), QStringLiteral("card_visaDark.svg"));
}

TEST_F(ThemeSample, RendersLightAndDark) {
    // The callback picks the scheme from the flag it is passed; both are built without a brand
    // colour.
    EXPECT_TRUE(zelvo::test::renderLightAndDark(engine, kSample, {}, QSize(320, 150), QStringLiteral("theme-sample"),
                                                [](bool dark) {
                                                    if (dark) {
                                                        UIScheme::setColorScheme(std::make_shared<DefaultDark>());
                                                    } else {
                                                        UIScheme::setColorScheme(std::make_shared<DefaultLight>());
                                                    }
                                                }));
}

}  // namespace
}  // namespace mobileSDK_UI
