/*
 * Builds one QML scene with the card and the button, gives both the same amount at each length
 * from 1 to 19 characters, and measures the laid-out texts. The scene is made once and only its
 * `amount` property changes, so each pass starts from the layout that the previous amount left.
 * The limits come from the dimension scheme in force, which is why the default scheme is installed
 * before the dimensions are read and before the QML is created.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/theme/UIScheme.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

// An amount of `length` characters: digits, with two decimals once there is room for them.
QString amountOf(int length) {
    const QString digits = QStringLiteral("1234567890123456789");
    // Up to three characters are plain digits, so 3 gives "123". From four on, the last three
    // characters are ".99": 4 gives "1.99" and 19 gives sixteen digits plus ".99".
    if (length <= 3) return digits.left(length);
    return digits.left(length - 3) + QStringLiteral(".99");
}

// Maps the item's own rectangle to scene coordinates, so that items with different parents can be
// compared.
QRectF sceneRect(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// The amount card and the Pay button of a narrow phone, each showing an amount of 1 to 19
// characters: the amount and its currency are shown whole, inside the face, apart from each
// other, never smaller than a readable size; a short amount keeps its full size.
class AmountFit : public ::testing::Test {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    // Runs even when an ASSERT leaves the test early, so the next test still starts from the
    // default scheme.
    void TearDown() override { test::installDefaultScheme(false); }

    QQmlEngine engine;
};

TEST_F(AmountFit, LongAmountsShrinkThenWrapTheirCurrencyAndAreNeverCut) {
    test::installDefaultScheme(false);
    const auto& dimensions = UIScheme::dimensionScheme();
    QQuickWindow window;
    window.resize(360, 320);
    QQmlComponent component(&engine);
    // Both parts take their text from the one `amount` property, so setting it updates them
    // together. The aliases let the C++ code reach each part by its property name.
    component.setData(R"(
        import QtQuick
        import mobileSDK_UI
        Rectangle {
            property string amount
            readonly property alias card: card
            readonly property alias button: button
            width: 360; height: 320; color: "white"
            PaymentOverview {
                id: card
                x: 16; y: 16; width: 328
                priceText: parent.amount; currency: "USD"
                paymentDetails: Component { PaymentDetailsButton { objectName: "detailsButton" } }
            }
            PayButton {
                id: button
                x: 16; y: 250; width: 328
                title: "Pay"; amountText: parent.amount + " USD"
            }
        })",
                      QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/AmountSample.qml")));
    // `made` owns the scene, and `setParentItem` below sets only the visual parent. Being declared
    // after the window, it is destroyed before it.
    std::unique_ptr<QObject> made(component.create());
    auto* sample = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(sample) << component.errorString().toStdString();
    sample->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // `name` is a property of the sample that leads to the part's root item; the two object names
    // then find the texts inside it.
    struct Face {
        const char* name;
        const char* amountName;
        const char* currencyName;
        qreal fullSize;
        qreal minimumSize;
        qreal inset;  // the face's own margin
    };
    const std::vector<Face> faces{
        {"card", "overviewAmount", "overviewCurrency", dimensions.hugeFont, dimensions.middleFont,
         dimensions.paymentOverviewSpacing},
        {"button", "payButtonAmount", "payButtonCurrency", dimensions.middleFont, dimensions.tinyFont, 0},
    };
    for (int length = 1; length <= 19; ++length) {
        const QString amount = amountOf(length);
        sample->setProperty("amount", amount);
        // A changed text only schedules new layout work, so sizes read before the polish has run
        // could belong to the previous amount.
        QQuickTest::qWaitForPolish(&window);
        for (const auto& face : faces) {
            const std::string what = std::string(face.name) + " " + amount.toStdString();
            auto* container = sample->property(face.name).value<QQuickItem*>();
            auto* value = container->findChild<QQuickItem*>(QString::fromLatin1(face.amountName));
            auto* currency = container->findChild<QQuickItem*>(QString::fromLatin1(face.currencyName));
            ASSERT_TRUE(value && currency) << what;
            EXPECT_EQ(value->property("text").toString(), amount) << what;
            EXPECT_FALSE(value->property("truncated").toBool()) << what;
            EXPECT_EQ(currency->property("text").toString(), QStringLiteral("USD")) << what;
            // The inset narrows the face at the left and right only; its full height stays
            // available.
            const QRectF inner = sceneRect(*container).adjusted(face.inset, 0, -face.inset, 0);
            const QRectF valueRect = sceneRect(*value).adjusted(0, 0, 0, 0);
            // Takes the size of the laid-out text and not of the item, because text can spill past
            // its item or fill only part of it.
            const QRectF shownValue(valueRect.topLeft(), QSizeF(value->property("contentWidth").toReal(),
                                                                 value->property("contentHeight").toReal()));
            const QRectF currencyRect(sceneRect(*currency).topLeft(),
                                      QSizeF(currency->property("contentWidth").toReal(),
                                             currency->property("contentHeight").toReal()));
            EXPECT_TRUE(inner.contains(shownValue)) << what << ": amount outside its face";
            EXPECT_TRUE(inner.contains(currencyRect)) << what << ": currency outside its face";
            EXPECT_FALSE(shownValue.intersects(currencyRect)) << what << ": amount and currency overlap";
            // pixelSize() is -1 for a font sized in points, so these checks also need the fonts to
            // be set in pixels.
            const qreal size = value->property("font").value<QFont>().pixelSize();
            EXPECT_GE(size, face.minimumSize) << what;
            EXPECT_GE(currency->property("font").value<QFont>().pixelSize(), dimensions.tinyFont)
                << what << ": no text of the SDK is smaller";
            // Eight characters, as in "12345.99", still have to fit at full size; longer amounts
            // need only stay at or above the minimum.
            if (length <= 8) {
                EXPECT_EQ(size, face.fullSize) << what << ": a short amount keeps its size";
            }
        }
        // The details button under the amount stays inside the card.
        auto* card = sample->property("card").value<QQuickItem*>();
        auto* details = card->findChild<QQuickItem*>(QStringLiteral("detailsButton"));
        ASSERT_TRUE(details) << amount.toStdString();
        // The half unit leaves room for rounding of fractional positions.
        EXPECT_LE(sceneRect(*details).right(), sceneRect(*card).right() + 0.5) << amount.toStdString();
        // Twelve digits plus ".99", and the longest amount. The pictures are for viewing; no check
        // here compares them.
        if (length == 15 || length == 19) {
            window.grabWindow().save(QDir(zelvo::test::snapshotDirectory())
                                         .filePath(QStringLiteral("amount-fit-%1.png").arg(length)));
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI
