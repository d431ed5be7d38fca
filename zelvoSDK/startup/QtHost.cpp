#include "zelvoSDK/startup/QtHost.h"

#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>
#include <QtQml/qqml.h>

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

    platform::QtMainContext context;
    const std::shared_ptr<const tazu::core::Runtime> runtime;
};

QtHostObjects& hostObjects() {
    static QPointer<QtHostObjects> objects;
    if (!objects) objects = new QtHostObjects(QCoreApplication::instance());
    return *objects;
}

// The SDK's own QML engine, for windows made in C++, and the views it built that are still
// there. An engine stops Qt Quick's image-reading thread by an event; the application object's
// children go after Qt has stopped delivering events, so an engine among them would wait for that
// thread forever. Qt calls its post routines first in the application's destructor, while events
// are still delivered: the views and the engine go there.
struct OwnEngine {
    QQmlEngine* engine = nullptr;
    std::vector<QPointer<QObject>> views;
};

OwnEngine& ownEngine() {
    static OwnEngine own;
    return own;
}

void destroyOwnEngine() {
    auto& own = ownEngine();
    for (const auto& view : std::exchange(own.views, {})) delete view.data();
    delete std::exchange(own.engine, nullptr);
}

QQmlEngine& makeOwnEngine() {
    auto& own = ownEngine();
    if (!own.engine) {
        own.engine = new QQmlEngine;
        own.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The list is emptied as the application goes; a later application adds it again.
        qAddPostRoutine(destroyOwnEngine);
    }
    return *own.engine;
}

QQmlEngine* engineOf(QObject* object) { return object ? qmlEngine(object) : nullptr; }

bool qtQuickTypesKnown() { return qmlTypeId("QtQuick", 2, 0, "Item") >= 0; }

// Registers Qt Quick's types for every engine: millions of instructions of the GUI thread.
void importQtQuick() {
    // Importing the module registers its types for every engine; this engine is needed for nothing
    // else. (The module's registration function, called directly, costs the GUI thread more, and
    // the first import of the module registers every type a second time.)
    QQmlEngine engine;
    QQmlComponent quick(&engine);
    quick.setData("import QtQuick\nItem {}\n", QUrl());
}

// Qt Quick looks the `Accessible` type up only while a screen reader runs, and Qt tells its
// activation observers as one starts, before any item can move or take the focus under it: where
// none runs, the types wait for the first QML that needs them (the SDK's own screens, say).
class QtQuickTypesAsAScreenReaderStarts final : public QAccessible::ActivationObserver {
public:
    QtQuickTypesAsAScreenReaderStarts() { QAccessible::installActivationObserver(this); }
    ~QtQuickTypesAsAScreenReaderStarts() override { QAccessible::removeActivationObserver(this); }
    QtQuickTypesAsAScreenReaderStarts(const QtQuickTypesAsAScreenReaderStarts&) = delete;
    QtQuickTypesAsAScreenReaderStarts& operator=(const QtQuickTypesAsAScreenReaderStarts&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active && onGuiThread() && !qtQuickTypesKnown()) importQtQuick();
    }
};

}  // namespace

std::shared_ptr<const tazu::core::Runtime> qtRuntime() { return hostObjects().runtime; }

bool onGuiThread() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

void makeQtQuickTypesKnown() {
    if (!onGuiThread() || qtQuickTypesKnown()) return;
    if (QAccessible::isActive()) {
        importQtQuick();
        return;
    }
    // Made once, on the first call that finds no screen reader.
    static QtQuickTypesAsAScreenReaderStarts observer;
}

void offerWebPagesToAssistiveTechnology() {
    static constexpr char kVariable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    if (!qEnvironmentVariableIsSet(kVariable)) qputenv(kVariable, "1");
}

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
    if (!engine) return makeOwnEngine();
    // The SDK's QML module is compiled in and found under this resource folder.
    if (!engine->importPathList().contains(QStringLiteral("qrc:/qt/qml"))) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    return *engine;
}

void goesBeforeItsEngine(QObject& view, const QQmlEngine& engine) {
    auto& own = ownEngine();
    if (&engine != own.engine) return;
    std::erase_if(own.views, [](const QPointer<QObject>& gone) { return gone.isNull(); });
    own.views.emplace_back(&view);
}

}  // namespace zelvoSDK
