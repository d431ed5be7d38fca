#include "Platform/qt/Accessibility.h"

#include <QAccessible>
#include <QObject>

namespace platform {

void announceScreenChanged(QObject* newScreen) {
    if (newScreen == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(newScreen, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void announceLayoutChanged(QObject* changed) {
    if (changed == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(changed, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform
