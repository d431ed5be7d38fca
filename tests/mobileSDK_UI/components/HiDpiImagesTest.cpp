#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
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
#include <cmath>
#include <cstdlib>
#include <memory>

#include "mobileSDK_UI/components/PictureDecoding.h"
#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/support/qt/Snapshot.h"
#include "tests/support/EventBound.h"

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

// How far apart two colours are: the largest difference of one channel.
int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// `over` at `alpha` laid on `under`, as the customer sees a faded face.
QRgb blend(const QColor& over, const QColor& under, double alpha) {
    auto channel = [alpha](int o, int u) { return int(std::lround(alpha * o + (1 - alpha) * u)); };
    return qRgb(channel(over.red(), under.red()), channel(over.green(), under.green()),
                channel(over.blue(), under.blue()));
}

class HiDpiImages : public ::testing::Test {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    void TearDown() override { test::installDefaultScheme(false); }

    // The sample made from `component` with `properties`, shown in `window` and laid out; null,
    // with a failure, when it cannot be.
    QQuickItem* showSample(QQmlComponent& component, const QVariantMap& properties = {}) {
        made.reset(component.createWithInitialProperties(properties));
        auto* sample = qobject_cast<QQuickItem*>(made.get());
        if (sample == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        sample->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            ADD_FAILURE() << "the window was not shown";
            return nullptr;
        }
        QQuickTest::qWaitForPolish(&window);
        return sample;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> made;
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
    QQuickItem* sample = showSample(
        component, {{QStringLiteral("logoSource"), infoCardLogoSource(logo)}, {QStringLiteral("logoSize"), infoCardLogoSize(logo)}});
    ASSERT_TRUE(sample);
    ASSERT_EQ(window.effectiveDevicePixelRatio(), 2.0);

    auto* merchantLogo = sample->findChild<QQuickItem*>(QStringLiteral("merchantLogo"));
    ASSERT_TRUE(merchantLogo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return merchantLogo->property("status").toInt() == 1; }, zelvo::test::kEventBoundMs));  // Image.Ready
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

// A disabled Pay button is drawn whole, faded, with its label, at the screen's scale and with the
// scene graph the platform gives: ui_tests runs it at 1, and the scale runs at 1.25, 1.5, 1.75
// and 2 with the software renderer (the only one offscreen), where a faded layer once came out cut.
TEST_F(HiDpiImages, ADisabledPayButtonIsDrawnWholeAtEveryScale) {
    test::installDefaultScheme(false);
    window.resize(300, 100);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import mobileSDK_UI
        Rectangle {
            readonly property color brand: Theme.brandPrimary
            width: 300; height: 100; color: Theme.sheetBackground
            PayButton {
                objectName: "payButton"
                x: 20; y: 27; width: 260
                title: "Pay"; amountText: "10.00 EUR"; disabled: true
            }
        })",
                      QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/PayButtonScaleSample.qml")));
    QQuickItem* sample = showSample(component);
    ASSERT_TRUE(sample);

    const double scale = window.effectiveDevicePixelRatio();
    const QImage shown = window.grabWindow();
    ASSERT_EQ(shown.size(), QSize(int(std::lround(300 * scale)), int(std::lround(100 * scale))));
    const QString scaleName = QString::number(scale).replace(QLatin1Char('.'), QLatin1Char('_'));
    shown.save(QDir(zelvo::test::snapshotDirectory()).filePath(QStringLiteral("pay-button-disabled-scale-%1.png").arg(scaleName)));

    auto* button = sample->findChild<QQuickItem*>(QStringLiteral("payButton"));
    auto* label = sample->findChild<QQuickItem*>(QStringLiteral("payButtonLabel"));
    ASSERT_TRUE(button && label);
    const QColor under = sample->property("color").value<QColor>();
    const QRgb face = blend(sample->property("brand").value<QColor>(), under, 0.3);
    const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF labelRect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    auto devicePixel = [&](QPointF logical) { return shown.pixel(int(logical.x() * scale), int(logical.y() * scale)); };

    // The face: every point on a grid over the button, away from its rounded corners and label.
    int facePoints = 0;
    for (qreal y = buttonRect.top() + 8; y <= buttonRect.bottom() - 8; y += 4) {
        for (qreal x = buttonRect.left() + 8; x <= buttonRect.right() - 8; x += 4) {
            if (labelRect.adjusted(-2, -2, 2, 2).contains(QPointF(x, y))) continue;
            ++facePoints;
            EXPECT_LE(colourDistance(devicePixel({x, y}), face), 6)
                << "face at (" << x << ", " << y << ") scale " << scale << ": " << QColor(devicePixel({x, y})).name().toStdString()
                << " instead of " << QColor(face).name().toStdString();
        }
    }
    EXPECT_GT(facePoints, 100);
    // The label: its white letters, faded as the face is, show across its whole width.
    const QRgb letters = blend(Qt::white, under, 0.3);
    int columnsWithLetters = 0;
    const int columns = int(labelRect.width() * scale);
    for (int column = 0; column < columns; ++column) {
        const int x = int(labelRect.left() * scale) + column;
        for (int y = int(labelRect.top() * scale); y < int(labelRect.bottom() * scale); ++y) {
            if (colourDistance(shown.pixel(x, y), letters) <= 24) {
                ++columnsWithLetters;
                break;
            }
        }
    }
    EXPECT_GT(columnsWithLetters, columns / 2) << "the label's letters, scale " << scale;
    // Either end of the label has letters: it is not cut.
    for (const qreal end : {labelRect.left() + 6, labelRect.right() - 6}) {
        bool letter = false;
        for (qreal y = labelRect.top(); y < labelRect.bottom() && !letter; y += 1 / scale) {
            for (qreal dx = -6; dx <= 6 && !letter; dx += 1 / scale) {
                letter = colourDistance(devicePixel({end + dx, y}), face) > 40;
            }
        }
        EXPECT_TRUE(letter) << "a letter near x " << end << ", scale " << scale;
    }
}

// Every input's outline is drawn whole, its four edges each at least one device pixel of the
// border's colour, wherever a layout puts the input (at any fraction of a point), light and dark:
// ui_tests runs it at 1, the scale runs at 1.25 to 2 with the software renderer.
TEST_F(HiDpiImages, EveryInputsOutlineIsDrawnWholeAtEveryScale) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        test::installDefaultScheme(dark);
        window.resize(360, 560);
        QQmlComponent component(&engine);
        // Inputs placed a fifth of a point further down each, as a form's texts place them.
        component.setData(R"(
            import QtQuick
            import mobileSDK_UI
            Rectangle {
                readonly property color outline: Theme.inputBorder
                readonly property color fill: Theme.inputBackground
                width: 360; height: 560; color: Theme.sheetBackground
                Repeater {
                    model: 8
                    CustomTextField {
                        required property int index
                        objectName: "input" + index
                        x: 16.1 + index * 0.15
                        y: 8 + index * (Theme.textFieldHeight + 12.2)
                        width: 328
                        field: FieldInput { kind: FieldInput.CardHolder }
                    }
                }
            })",
                          QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/InputOutlineScaleSample.qml")));
        QQuickItem* sample = showSample(component);
        ASSERT_TRUE(sample);

        const double scale = window.effectiveDevicePixelRatio();
        const QImage shown = window.grabWindow();
        const QString scaleName = QString::number(scale).replace(QLatin1Char('.'), QLatin1Char('_'));
        shown.save(QDir(zelvo::test::snapshotDirectory())
                       .filePath(QStringLiteral("input-outlines-scale-%1-%2.png").arg(scaleName, dark ? "dark" : "light")));
        const QRgb outline = sample->property("outline").value<QColor>().rgb();
        const QRgb fill = sample->property("fill").value<QColor>().rgb();
        const QRgb under = sample->property("color").value<QColor>().rgb();
        // Nearer the outline's colour than either side of it.
        const auto isOutline = [&](QRgb pixel) {
            const int distance = colourDistance(pixel, outline);
            return distance < colourDistance(pixel, fill) && distance < colourDistance(pixel, under) &&
                   distance <= colourDistance(fill, outline) / 2;
        };
        int inputs = 0;
        for (QQuickItem* input : sample->childItems()) {
            if (!input->objectName().startsWith(QLatin1String("input"))) continue;
            const int index = inputs++;
            auto* box = input->findChild<QQuickItem*>(QStringLiteral("box"));
            const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const QRect device(int(std::floor(area.left() * scale)), int(std::floor(area.top() * scale)),
                               int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)));
            // Each edge, crossed at three places away from the rounded corners.
            for (const double along : {0.3, 0.5, 0.7}) {
                const int x = device.left() + int(device.width() * along);
                const int y = device.top() + int(device.height() * along);
                const auto crossed = [&](int fromX, int fromY, int stepX, int stepY) {
                    for (int step = -3; step <= 3; ++step) {
                        if (isOutline(shown.pixel(fromX + step * stepX, fromY + step * stepY))) return true;
                    }
                    return false;
                };
                const std::string where = "input " + std::to_string(index) + " at " + std::to_string(along) + ", scale " +
                                          std::to_string(scale);
                EXPECT_TRUE(crossed(x, device.top(), 0, 1)) << "top edge of " << where;
                EXPECT_TRUE(crossed(x, device.bottom(), 0, 1)) << "bottom edge of " << where;
                EXPECT_TRUE(crossed(device.left(), y, 1, 0)) << "left edge of " << where;
                EXPECT_TRUE(crossed(device.right(), y, 1, 0)) << "right edge of " << where;
            }
        }
        EXPECT_EQ(inputs, 8);
    }
}

// Items share the pictures they read; a tint is each item's own.
TEST_F(HiDpiImages, OnePictureDrawnByManyItemsKeepsEachTint) {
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
    ASSERT_TRUE(showSample(component));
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
