#include "mobileSDK_UI/screens/common/ScreenAnnouncer.h"

#include "Platform/qt/Accessibility.h"

#include <QString>

namespace mobileSDK_UI {

void ScreenAnnouncer::screenChanged(QObject* screen) {
    platform::announceScreenChanged(screen);
    Q_EMIT announced(screen);
}

void ScreenAnnouncer::layoutChanged(QObject* screen) const { platform::announceLayoutChanged(screen); }

QString ScreenAnnouncer::titleOf(QObject* screen) const { return platform::screenTitle(screen); }

}  // namespace mobileSDK_UI
