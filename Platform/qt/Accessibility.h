#pragma once

class QObject;

namespace platform {

// Tells assistive technology that the content changed, as a phone OS's accessibility
// notifications do: a new screen appeared (focus moves into `newScreen`), or the layout of the
// current one changed.
void announceScreenChanged(QObject* newScreen);
void announceLayoutChanged(QObject* changed);

}  // namespace platform
