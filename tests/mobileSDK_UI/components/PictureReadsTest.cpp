#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "mobileSDK_UI/components/PixelImage.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"

namespace mobileSDK_UI {
namespace {

// An info card's background whose width follows its sheet's, as on a screen.
// The sizes are the test's own, so no other test has had the picture read at them.
constexpr const char* kCard = R"(
import QtQuick
import mobileSDK_UI

Window {
    width: 377
    height: 400
    visible: true
    property int cardWidth: 0

    InfoCardBackgroundView {
        x: 16
        width: cardWidth
        height: 121
        template: "lines"
    }
}
)";

struct ShownWindow {
    std::unique_ptr<QQuickWindow> window;
    QImage frame;
};

// Makes the window, lets its layout pass through `widths` before the first frame (as a sheet
// that is placed and then sized does), and draws that frame.
ShownWindow showCard(QQmlEngine& engine, std::initializer_list<int> widths) {
    QQmlComponent component(&engine);
    component.setData(kCard, QUrl());
    EXPECT_EQ(component.status(), QQmlComponent::Ready) << component.errorString().toStdString();
    ShownWindow shown;
    if (component.status() != QQmlComponent::Ready) return shown;
    shown.window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!shown.window) return shown;
    for (const int width : widths) shown.window->setProperty("cardWidth", width);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    shown.frame = shown.window->grabWindow();
    return shown;
}

// The card's pattern is read from its source once, at the size it is drawn: not at each size the
// layout passes through before the frame, and not again for the same card in a later flow.
TEST(SharedPictures, TheCardsPatternIsReadOnceAtItsDrawnSizeAcrossLayoutsAndFlows) {
    test::installDefaultScheme(false);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    const quint64 before = PixelImage::readCount();
    const auto first = showCard(engine, {120, 200, 300, 345});
    ASSERT_TRUE(first.window);
    EXPECT_EQ(PixelImage::readCount() - before, 1u);

    const quint64 afterFirst = PixelImage::readCount();
    const auto later = showCard(engine, {345});
    ASSERT_TRUE(later.window);
    EXPECT_EQ(PixelImage::readCount(), afterFirst);
    EXPECT_EQ(later.frame, first.frame);
}

}  // namespace
}  // namespace mobileSDK_UI
