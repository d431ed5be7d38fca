#pragma once

class QObject;
class QString;

namespace platform {

// Tells assistive technology that the content changed, as a phone OS's accessibility
// notifications do.
//
// A new screen appeared: keyboard focus moves into `newScreen`, to its first input, else to its
// title (a heading, or an item marked focusable that is no Tab stop), else to its first Tab stop. A screen reader speaks what takes focus, so this is
// how the change is heard. It happens once the event loop has settled the screen's parts; while
// an alert holds the focus, the screen's item only becomes the one focused when the alert gives
// the focus back.
void announceScreenChanged(QObject* newScreen);
void announceLayoutChanged(QObject* changed);
// The accessible name of `screen`'s title (as above), or an empty text when it shows none.
QString screenTitle(QObject* screen);

}  // namespace platform
