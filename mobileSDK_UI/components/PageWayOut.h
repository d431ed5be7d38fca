#pragma once

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace mobileSDK_UI {

// The ways out of a web page (PageKeyGate's map tells them). The engine's own items are built
// without C++ type information: every call on the view or on the page's focused item goes
// unchecked by the sanitizer's type check.

// Where F6 or Shift+F6 took the keys.
enum class Crossing { Nowhere, OutOfThePage, IntoThePage };

// F6 and Shift+F6, which move between a page and the controls around it, as in browsers.
bool crossesParts(const QKeyEvent& key);
// F6 or Shift+F6 `key`: from `view`'s page to the controls after it (before it, with Shift),
// whatever the page does with keys; from those controls, not from an alert over them nor from
// another part of the window, back into the page, which keeps the control it had focused.
Crossing crossParts(QQuickWindow& window, QQuickItem& view, const QKeyEvent& key);
// A key that leaves a page the page does not use: Escape asks to close the flow, Tab and
// Shift+Tab move on to the sheet's controls.
bool leavesPage(const QKeyEvent& key);
// Leaves `view`'s page as `key` (one that `leavesPage`) does when the page leaves it unused:
// Escape goes on to the view's parent, where the engine hands such keys; Tab and Shift+Tab move
// the focus on from the page.
void leavePage(QQuickWindow& window, QQuickItem& view, const QKeyEvent& key);

}  // namespace mobileSDK_UI
