#include "Platform/qt/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "Platform/Screen.h"

namespace platform {

void registerScreenSize(const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // Qt's logical size is the device-independent size, like a phone's points.
    const QSize size = screen->size();
    setMainScreenSize(ScreenSize{size.width(), size.height()});
}

}  // namespace platform
