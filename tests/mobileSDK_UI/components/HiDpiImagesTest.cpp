#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "mobileSDK_UI/components/PictureDecoding.h"
#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

// A merchant's logo as a host gives it: an SVG of 156 by 36 with round shapes and a slanted line.
const QByteArray kMerchantSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="156" height="36" viewBox="0 0 156 36">
  <rect x="0" y="0" width="156" height="36" rx="9" fill="#ffffff"/>
  <circle cx="18" cy="18" r="12" fill="#2f7d4f"/>
  <path d="M40 30 L150 6" stroke="#1c1c1e" stroke-width="3"/>
</svg>)";

// The share of 2x2 device-pixel blocks that are not one colour, among the blocks that differ from
// a neighbour (the picture's edges), for the least favourable of the four block alignments. A
// picture drawn at one pixel per logical point and doubled has none; a crisp one has many.
double mixedEdgeBlocks(const QImage& picture, const QRect& region) {
    double least = 1.0;
    for (const int dx : {0, 1}) {
        for (const int dy : {0, 1}) {
            int edges = 0;
            int mixed = 0;
            for (int y = region.top() + dy; y + 3 <= region.bottom(); y += 2) {
                for (int x = region.left() + dx; x + 3 <= region.right(); x += 2) {
                    const QRgb corner = picture.pixel(x, y);
                    const bool uniform = picture.pixel(x + 1, y) == corner && picture.pixel(x, y + 1) == corner &&
                                         picture.pixel(x + 1, y + 1) == corner;
                    const bool edge = picture.pixel(x + 2, y) != corner || picture.pixel(x, y + 2) != corner || !uniform;
                    if (!edge) continue;
                    ++edges;
                    if (!uniform) ++mixed;
                }
            }
            if (edges == 0) return 0.0;
            least = std::min(least, double(mixed) / edges);
        }
    }
    return least;
}

// The steepest step between two neighbouring device pixels, as a share of the region's whole
// range of lightness. An edge rendered at device pixels can go from one side to the other in one
// pixel; a picture at one pixel per point, scaled up smoothly, takes at least two.
double steepestStep(const QImage& picture, const QRect& region) {
    int lightest = 0;
    int darkest = 255;
    int steepest = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const int here = qGray(picture.pixel(x, y));
            lightest = std::max(lightest, here);
            darkest = std::min(darkest, here);
            if (x < region.right()) steepest = std::max(steepest, std::abs(here - qGray(picture.pixel(x + 1, y))));
            if (y < region.bottom()) steepest = std::max(steepest, std::abs(here - qGray(picture.pixel(x, y + 1))));
        }
    }
    return lightest > darkest ? double(steepest) / (lightest - darkest) : 0.0;
}

class HiDpiImages : public ::testing::Test {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    void TearDown() override { test::installDefaultScheme(false); }

    QQmlEngine engine;
};

// The tinted icons (a chevron, the back arrow, the card method's icon), the footer's logo and a
// merchant's SVG logo on the amount card, on a screen of device pixel ratio 2. Runs in
// ui_tests_scale_2.
TEST_F(HiDpiImages, IconsAndLogosAreDrawnAtTheDevicePixelRatio) {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() < 2.0) {
        GTEST_SKIP() << "needs a device pixel ratio of 2: ui_tests_scale_2";
    }
    const auto logo = decodePicture(kMerchantSvg);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(312, 72)) << "rendered for the dense screen";
    EXPECT_EQ(logo->deviceIndependentSize(), QSizeF(156, 36)) << "shown at its own size";

    QQuickWindow window;
    window.resize(400, 320);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import mobileSDK_UI
        Rectangle {
            required property url logoSource
            required property size logoSize
            width: 400; height: 320; color: "white"
            TintedImage {
                objectName: "chevron"; x: 10; y: 10; width: implicitWidth; height: implicitHeight
                source: Theme.sdkImage("chevron", false); color: "black"
            }
            TintedImage {
                objectName: "backArrow"; x: 60; y: 10; width: implicitWidth; height: implicitHeight
                source: Theme.sdkImage("backButton", false); color: "black"
            }
            TintedImage {
                objectName: "cardIcon"; x: 110; y: 10; width: implicitWidth; height: implicitHeight
                source: Theme.sdkImage("bankCard", false); color: Theme.methodIconTint
            }
            FooterView { x: 10; y: 60; width: 380 }
            PaymentOverview {
                x: 10; y: 100; width: 380
                priceText: "10.00"; currency: "USD"
                logoSource: parent.logoSource; logoSize: parent.logoSize
            }
        })",
                      QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/HiDpiSample.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("logoSource"), infoCardLogoSource(logo)}, {QStringLiteral("logoSize"), infoCardLogoSize(logo)}}));
    auto* sample = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(sample) << component.errorString().toStdString();
    sample->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickTest::qWaitForPolish(&window);
    ASSERT_EQ(window.effectiveDevicePixelRatio(), 2.0);

    auto* merchantLogo = sample->findChild<QQuickItem*>(QStringLiteral("merchantLogo"));
    ASSERT_TRUE(merchantLogo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return merchantLogo->property("status").toInt() == 1; }));  // Image.Ready
    EXPECT_EQ(merchantLogo->size(), QSizeF(156, 36));
    EXPECT_EQ(merchantLogo->property("sourceSize").toSize(), QSize(312, 72)) << "one picture pixel a device pixel";

    const QImage shown = window.grabWindow();
    ASSERT_EQ(shown.size(), QSize(800, 640));
    shown.save(QDir(zelvo::test::snapshotDirectory()).filePath(QStringLiteral("hidpi-images.png")));
    for (const char* name : {"chevron", "backArrow", "cardIcon", "footerLogo", "merchantLogo"}) {
        auto* item = sample->findChild<QQuickItem*>(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        ASSERT_GT(item->width(), 0) << name;
        const QRectF logical = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect device(QPoint(int(logical.left() * 2), int(logical.top() * 2)),
                           QSize(int(logical.width() * 2), int(logical.height() * 2)));
        const double mixed = mixedEdgeBlocks(shown, device);
        EXPECT_GE(mixed, 0.05) << name << ": drawn at one pixel per point and doubled (" << mixed << ")";
        const double step = steepestStep(shown, device);
        EXPECT_GE(step, 0.7) << name << ": drawn at one pixel per point and scaled up smoothly (" << step << ")";
    }
}

// A raster logo is taken as it is; bytes that are no picture give none.
TEST_F(HiDpiImages, RasterLogosKeepTheirPixelsAndNonPicturesGiveNone) {
    QImage raster(20, 10, QImage::Format_ARGB32);
    raster.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(raster.save(&buffer, "PNG"));
    }
    const auto decoded = decodePicture(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(20, 10));
    EXPECT_EQ(decoded->deviceIndependentSize(), QSizeF(20, 10));
    EXPECT_EQ(decodePicture(png)->cacheKey(), decoded->cacheKey()) << "the same bytes are decoded once";
    EXPECT_FALSE(decodePicture(QByteArray("not a picture")));
    EXPECT_FALSE(decodePicture(QByteArray()));
}

// Items share the pictures they read; a tint is each item's own.
TEST_F(HiDpiImages, OnePictureDrawnByManyItemsKeepsEachTint) {
    QQuickWindow window;
    window.resize(200, 60);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import mobileSDK_UI
        Rectangle {
            width: 200; height: 60; color: "white"
            Repeater {
                model: ["#ff0000", "#0000ff", "#ff0000"]
                TintedImage {
                    required property string modelData
                    required property int index
                    objectName: "icon" + index
                    x: 10 + 60 * index; y: 10; width: 40; height: 40
                    source: Theme.sdkImage("bankCard", false); color: modelData
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* sample = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(sample) << component.errorString().toStdString();
    sample->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickTest::qWaitForPolish(&window);
    const QImage shown = window.grabWindow();
    const qreal ratio = window.effectiveDevicePixelRatio();
    // The most saturated pixel of each icon: its tint.
    auto tintOf = [&](int index) {
        QColor strongest(Qt::white);
        for (int y = 10; y < 50; ++y) {
            for (int x = 10 + 60 * index; x < 50 + 60 * index; ++x) {
                const QColor here = shown.pixelColor(int(x * ratio), int(y * ratio));
                if (here.hsvSaturation() > strongest.hsvSaturation()) strongest = here;
            }
        }
        return strongest.hsvHue();
    };
    EXPECT_EQ(tintOf(0), 0) << "red";
    EXPECT_EQ(tintOf(1), 240) << "blue";
    EXPECT_EQ(tintOf(2), 0) << "red again, from the shared picture";
}

}  // namespace
}  // namespace mobileSDK_UI
