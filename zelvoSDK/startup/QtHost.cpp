#include "zelvoSDK/startup/QtHost.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/qt/QtMainExecutor.h"
#include "TazuCore/base/runtime/Runtime.h"

namespace zelvoSDK {
namespace {

// Owned by the application object, so the main context goes before it, as Qt's event loop
// needs.
class QtHostObjects final : public QObject {
public:
    explicit QtHostObjects(QObject* application)
        : QObject(application),
          runtime(std::make_shared<const tazu::core::Runtime>(tazu::core::Runtime::production(context.executor()))) {}

    QQmlEngine& ownEngine() {
        if (!engine_) {
            engine_ = new QQmlEngine(this);
            engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        }
        return *engine_;
    }

    platform::QtMainContext context;
    const std::shared_ptr<const tazu::core::Runtime> runtime;

private:
    QQmlEngine* engine_ = nullptr;
};

QtHostObjects& hostObjects() {
    static QPointer<QtHostObjects> objects;
    if (!objects) objects = new QtHostObjects(QCoreApplication::instance());
    return *objects;
}

QQmlEngine* engineOf(QObject* object) { return object ? qmlEngine(object) : nullptr; }

}  // namespace

std::shared_ptr<const tazu::core::Runtime> qtRuntime() { return hostObjects().runtime; }

QQmlEngine& engineFor(QQuickItem* presenter) {
    QQmlEngine* engine = engineOf(presenter);
    if (!engine && presenter && presenter->window()) {
        auto* window = presenter->window();
        engine = engineOf(window);
        // A window made in C++ has no context itself; an item made from QML inside it has one.
        for (auto* child : window->contentItem()->childItems()) {
            if (engine) break;
            engine = engineOf(child);
        }
    }
    if (!engine) return hostObjects().ownEngine();
    // The SDK's QML module is compiled in and found under this resource folder.
    if (!engine->importPathList().contains(QStringLiteral("qrc:/qt/qml"))) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    return *engine;
}

}  // namespace zelvoSDK
