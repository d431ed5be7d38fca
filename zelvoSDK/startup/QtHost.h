#pragma once

#include <memory>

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

// The QML engine that builds the flow's views: the one behind the presenter when it has one
// (so the views share the host's engine), else one of the SDK's own, made once.
QQmlEngine& engineFor(QQuickItem* presenter);

}  // namespace zelvoSDK
