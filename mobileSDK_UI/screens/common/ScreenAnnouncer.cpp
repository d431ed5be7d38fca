/*
 * Forwards the calls QML makes to the platform's accessibility functions and keeps no state; only
 * a screen change is also signalled, after the platform call, so listeners in QML act once it has
 * returned.
 */
#include "mobileSDK_UI/screens/common/ScreenAnnouncer.h"

#include "Platform/qt/Accessibility.h"

#include <QString>

namespace mobileSDK_UI {

void ScreenAnnouncer::screenChanged(QObject* screen) {
    platform::announceScreenChanged(screen);
    Q_EMIT announced(screen);
}

void ScreenAnnouncer::layoutChanged(QObject* screen) const { platform::announceLayoutChanged(screen); }

void ScreenAnnouncer::pageFocusedItself(QObject* screen, QObject* page) const { platform::followPageFocus(screen, page); }

QString ScreenAnnouncer::titleOf(QObject* screen) const { return platform::screenTitle(screen); }

}  // namespace mobileSDK_UI
