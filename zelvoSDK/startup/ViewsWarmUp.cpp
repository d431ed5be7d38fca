#include "zelvoSDK/startup/ViewsWarmUp.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

#include "mobileSDK_UI/root/ViewWarmUp.h"
#include "zelvoSDK/startup/QtHost.h"

namespace zelvoSDK {
namespace {

struct WarmUpHold {
    int sdkObjects = 0;
    QPointer<mobileSDK_UI::ViewWarmUp> warmUp;
};

WarmUpHold& hold() {
    static WarmUpHold shared;
    return shared;
}

// The engine a flow over the host's first Qt Quick window would be built by; the SDK's own when
// the host has none yet.
QQmlEngine* likelyEngine() {
    QQuickItem* presenter = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            presenter = quick->contentItem();
            break;
        }
    }
    QQmlEngine& engine = engineFor(presenter);
    // The SDK's own engine goes as the application goes: the warm-up goes before it.
    if (hold().warmUp) goesBeforeItsEngine(*hold().warmUp, engine);
    return &engine;
}

}  // namespace

void sdkObjectMade() {
    if (!onGuiThread()) return;
    auto& shared = hold();
    ++shared.sdkObjects;
    if (shared.warmUp) return;
    // The engine is asked for only when the types are due: by then the host has usually shown
    // its window.
    shared.warmUp = new mobileSDK_UI::ViewWarmUp(likelyEngine, QCoreApplication::instance());
}

void sdkObjectGone() {
    if (!onGuiThread()) return;
    auto& shared = hold();
    if (shared.sdkObjects == 0 || --shared.sdkObjects > 0) return;
    delete shared.warmUp.data();
}

}  // namespace zelvoSDK
