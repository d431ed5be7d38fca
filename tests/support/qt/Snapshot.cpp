#include "tests/support/qt/Snapshot.h"

#include <cstdio>
#include <memory>

#include <QAnimationDriver>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Everything that renders views links this file, so the SDK's QML module is imported here once.
Q_IMPORT_QML_PLUGIN(mobileSDK_UIPlugin)

namespace zelvo::test {

QString snapshotDirectory() {
    const QString configured = qEnvironmentVariable("ZELVO_SNAPSHOT_DIR");
    QString dir = configured.isEmpty() ? QStringLiteral("snapshots") : configured;
    QDir().mkpath(dir);
    return dir;
}

namespace {

// Qt's animations on a virtual clock: while it is installed they move only when it steps, so a
// picture is taken where the view's transitions end, and no test waits for them in real time.
class SteppedAnimationDriver final : public QAnimationDriver {
public:
    SteppedAnimationDriver() { install(); }
    ~SteppedAnimationDriver() override { uninstall(); }
    SteppedAnimationDriver(const SteppedAnimationDriver&) = delete;
    SteppedAnimationDriver& operator=(const SteppedAnimationDriver&) = delete;

    qint64 elapsed() const override { return elapsed_; }

    // Long enough for the longest entrance (1.8 s); endless animations (a shimmer, loading dots)
    // stop at the same phase in every run.
    void runToRest() {
        constexpr qint64 kFrame = 16;
        constexpr qint64 kHorizon = 3000;
        for (qint64 time = 0; time < kHorizon; time += kFrame) {
            elapsed_ += kFrame;
            advance();
            QCoreApplication::processEvents();
        }
    }

private:
    qint64 elapsed_ = 0;
};

bool renderOnce(QQmlEngine& engine, const QUrl& url, const QVariantMap& properties, QSize size, const QString& path,
                bool dark, const std::function<void(QQuickItem&)>& prepare) {
    QQmlComponent component(&engine, url);
    if (component.isError()) {
        std::fprintf(stderr, "snapshot: %s\n", qPrintable(component.errorString()));
        return false;
    }
    SteppedAnimationDriver animations;
    QQuickWindow window;
    window.setColor(dark ? QColor(0x1c, 0x1c, 0x1e) : QColor(Qt::white));
    window.resize(size);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties, engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item == nullptr) {
        std::fprintf(stderr, "snapshot: %s is not an item: %s\n", qPrintable(url.toString()),
                     qPrintable(component.errorString()));
        return false;
    }
    item->setParentItem(window.contentItem());
    if (item->width() <= 0) {
        item->setWidth(size.width());
    }
    if (item->height() <= 0) {
        item->setHeight(size.height());
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "snapshot: the window was never exposed\n");
        return false;
    }
    animations.runToRest();
    if (prepare) {
        prepare(*item);
        QCoreApplication::processEvents();
        animations.runToRest();
    }
    // One more pass lets bindings, layouts and images settle before the picture.
    QQuickTest::qWaitForPolish(&window);
    const QImage image = window.grabWindow();
    if (!image.save(path)) {
        std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

bool renderLightAndDark(QQmlEngine& engine, const QUrl& component, const QVariantMap& properties, QSize size,
                        const QString& name, const std::function<void(bool dark)>& applyScheme) {
    return renderLightAndDark(engine, component, properties, size, name, applyScheme, {});
}

bool renderLightAndDark(QQmlEngine& engine, const QUrl& component, const QVariantMap& properties, QSize size,
                        const QString& name, const std::function<void(bool dark)>& applyScheme,
                        const std::function<void(QQuickItem& shown)>& prepare) {
    const QString dir = snapshotDirectory();
    bool ok = true;
    for (const bool dark : {false, true}) {
        applyScheme(dark);
        const QString path = QDir(dir).filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        ok = renderOnce(engine, component, properties, size, path, dark, prepare) && ok;
    }
    return ok;
}

}  // namespace zelvo::test
