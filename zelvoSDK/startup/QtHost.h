#pragma once

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace tazu::core {
struct Runtime;
}

namespace zelvoSDK {

// The runtime of a flow inside a Qt application: the core's "main" executor posts into Qt's
// event loop, the background work goes to the process-wide pool. Made on first use on the GUI
// thread; it lives until the application object goes.
std::shared_ptr<const tazu::core::Runtime> qtRuntime();

// Asks the web engine to offer its pages to assistive technology: on Linux it keeps a page's
// content from screen readers unless QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY is set when it starts,
// which is when the process shows its first web page. Without a screen reader running the engine
// builds nothing for it. A value the host set stays as it is (the engine takes any value, 0 too,
// as on).
void offerWebPagesToAssistiveTechnology();

// Whether this runs on the GUI thread of a Qt GUI application.
bool onGuiThread();

// Makes Qt Quick's QML types known before a screen reader meets any item, when no QML has loaded
// them yet: now when one runs already, else as one starts. The first time an item of Qt Quick
// moves or takes the focus while a screen reader runs, Qt Quick looks up the type of the
// `Accessible` properties and keeps the answer for the life of the process: asked before the
// types are known (a window made in C++ shown before any QML), it never finds them again, and a
// screen reader hears no name, role or focus of any item, the SDK's screens included. Without a
// screen reader Qt does not look the type up, and the types cost nothing until QML loads them.
// Called on the GUI thread only; else it does nothing.
void makeQtQuickTypesKnown();

// The QML engine that builds the flow's views: the one behind the presenter when it has one
// (so the views share the host's engine), else one of the SDK's own. The SDK's own engine is
// made on first use and destroyed as the application object goes, before anything of Qt stops.
QQmlEngine& engineFor(QQuickItem* presenter);

// Makes `view`, built by `engine`, go before that engine when it is the SDK's own and the view is
// still there as the application goes (in a window the host never destroyed, say).
void goesBeforeItsEngine(QObject& view, const QQmlEngine& engine);

}  // namespace zelvoSDK
