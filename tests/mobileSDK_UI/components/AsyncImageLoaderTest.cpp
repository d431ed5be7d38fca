/*
 * Drives AsyncImageLoader through a fetcher that answers only when a test says so, which puts the
 * order of replies under the test's control. Each request lands in `pending`, and `complete` hands
 * a result to the stored callback. Most checks read the phase or the image straight after that
 * call, so the loader has to apply a result within the callback and not in a later event loop
 * turn. The last test does without the fixture and its fetcher.
 */
#include "mobileSDK_UI/components/AsyncImageLoader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>
#include <memory>
#include <vector>

namespace mobileSDK_UI {
namespace {

using Phase = AsyncImageLoader::Phase;

// Encodes a square of one colour in memory, so that a single pixel is enough to tell which result
// is shown.
QByteArray pngOf(int size, QColor color) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Transfers that the test completes by hand, in any order.
class ManualFetcher : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda points into this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Requests are stored in call order, which gives the index for `complete`.
        AsyncImageLoader::setFetcher([this](const QUrl& url, AsyncImageLoader::Done done) {
            pending.push_back({url, std::move(done)});
        });
    }
    void TearDown() override { AsyncImageLoader::setFetcher(nullptr); }

    // The entry stays in the list after its answer, so later indices do not shift. `at` throws for
    // a request that was never made.
    void complete(std::size_t index, AsyncImageLoader::Fetched fetched) { pending.at(index).done(std::move(fetched)); }

    struct Pending {
        QUrl url;
        AsyncImageLoader::Done done;
    };
    std::vector<Pending> pending;
};

TEST_F(ManualFetcher, EachLoadEndsInTheRightPhase) {
    struct Row {
        const char* name;
        AsyncImageLoader::Fetched fetched;
        Phase phase;
    };
    // Missing bytes (nullopt) count as a failure, while bytes that are empty or do not decode end
    // in Empty.
    const std::vector<Row> rows{
        {"a picture", {pngOf(100, Qt::red), {}}, Phase::Success},
        {"a transfer failure", {std::nullopt, QStringLiteral("no network")}, Phase::Failure},
        {"data that is not a picture", {QByteArray("<html>error page</html>"), {}}, Phase::Empty},
        {"no data", {QByteArray(), {}}, Phase::Empty},
    };
    for (const auto& row : rows) {
        // Drops the previous row's request, so that the new one is at index 0 again.
        pending.clear();
        AsyncImageLoader loader;
        loader.setUrl(QUrl(QStringLiteral("https://cdn.example/icon.png")));
        EXPECT_TRUE(pending.empty()) << "nothing loads before the view appears";
        loader.load();
        ASSERT_EQ(pending.size(), 1U);
        complete(0, row.fetched);
        EXPECT_EQ(loader.phase(), row.phase) << row.name;
    }
}

TEST_F(ManualFetcher, WithoutAUrlNothingIsFetched) {
    AsyncImageLoader loader;
    loader.load();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(loader.phase(), Phase::Empty);
}

TEST_F(ManualFetcher, ScaleTwoDecodesHundredPixelsAsFiftyPoints) {
    AsyncImageLoader loader;
    loader.setScale(2);
    loader.setUrl(QUrl(QStringLiteral("https://cdn.example/icon.png")));
    loader.load();
    complete(0, {pngOf(100, Qt::red), {}});
    ASSERT_EQ(loader.phase(), Phase::Success);
    // deviceIndependentSize() divides pixels by the image's device pixel ratio: 100 / 2 = 50 each
    // way.
    EXPECT_EQ(loader.image().deviceIndependentSize(), QSizeF(50, 50));
}

TEST_F(ManualFetcher, ANewUrlKeepsThePictureUntilItsLoadEndsAndALateOlderResultIsDropped) {
    AsyncImageLoader loader;
    loader.setUrl(QUrl(QStringLiteral("https://cdn.example/first.png")));
    loader.load();
    complete(0, {pngOf(10, Qt::red), {}});
    ASSERT_EQ(loader.phase(), Phase::Success);

    loader.setUrl(QUrl(QStringLiteral("https://cdn.example/second.png")));
    loader.setUrl(QUrl(QStringLiteral("https://cdn.example/third.png")));
    // Once load() has been called, setUrl starts a transfer by itself: index 0 is the first URL, 1
    // the second and 2 the third.
    ASSERT_EQ(pending.size(), 3U);
    EXPECT_EQ(loader.image().pixelColor(0, 0), QColor(Qt::red)) << "the shown picture stays while loading";

    // Index 2 belongs to the current URL. The green answer is for a URL already replaced, so blue
    // has to stay.
    complete(2, {pngOf(10, Qt::blue), {}});
    complete(1, {pngOf(10, Qt::green), {}});  // the older load answers last
    EXPECT_EQ(loader.phase(), Phase::Success);
    EXPECT_EQ(loader.image().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ManualFetcher, AnAnswerAfterTheLoaderIsGoneIsIgnored) {
    auto loader = std::make_unique<AsyncImageLoader>();
    loader->setUrl(QUrl(QStringLiteral("https://cdn.example/icon.png")));
    loader->load();
    // The callback kept in `pending` outlives the loader, so it has to notice that its target is
    // gone.
    loader.reset();
    complete(0, {pngOf(10, Qt::red), {}});  // must not touch the destroyed loader
}

TEST_F(ManualFetcher, TheViewShowsItsPlaceholderUntilThePictureArrives) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import mobileSDK_UI
        BackportAsyncImage {
            width: 40; height: 40
            url: "https://cdn.example/icon.png"
            placeholder: Rectangle { objectName: "placeholder"; color: "grey" }
        })",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_NE(image, nullptr) << component.errorString().toStdString();
    ASSERT_EQ(pending.size(), 1U) << "one load when the view appears";
    EXPECT_NE(image->findChild<QQuickItem*>(QStringLiteral("placeholder")), nullptr);

    complete(0, {pngOf(40, Qt::red), {}});
    // An item released with deleteLater() stays findable until its deferred delete event is
    // handled. No event loop runs here, so the event is delivered by hand before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the placeholder goes
    EXPECT_EQ(image->property("phase").toInt(), int(Phase::Success));
    EXPECT_EQ(image->findChild<QQuickItem*>(QStringLiteral("placeholder")), nullptr);
}

// Covers a local file, plain http, a Qt resource and inline data. The phase is read right after
// load(), so the refusal has to come at once and not through a later answer.
TEST(AsyncImageLoader, OnlyHttpsAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "http://cdn.example/icon.png", "qrc:/secret.png", "data:image/png;base64,AAAA"}) {
        AsyncImageLoader loader;
        loader.setUrl(QUrl(QString::fromUtf8(url)));
        loader.load();
        EXPECT_EQ(loader.phase(), Phase::Failure) << url;
    }
}

}  // namespace
}  // namespace mobileSDK_UI
