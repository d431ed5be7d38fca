/*
 * Answers assistive technology for bridged text inputs by reading the QML item's properties and
 * calling its methods by name. attach marks an input with its bridge and drops any cached
 * interface, so the next query reaches the factory, which declines unmarked objects. Strings,
 * character counts and ranges are taken from shownText, so they agree with each other and with the
 * mask. The item and the bridge may be gone when a call comes, so both are checked before use.
 */
#include "mobileSDK_UI/fields/TextInputAccessible.h"

#include <QAccessible>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <algorithm>

#include "mobileSDK_UI/fields/TextFieldBridge.h"

namespace mobileSDK_UI {
namespace {

// The dynamic property that ties an input to its bridge; only such inputs get this interface.
constexpr const char* kBridgeProperty = "_mobileSDK_UI_textFieldBridge";
// Qt's text input types are private; their echo modes are known by value.
constexpr int kEchoNormal = 0;
constexpr int kEchoNone = 1;
// Stands in when the input names no password character.
constexpr QChar kDefaultMask{0x25CF};

// An object without the property yields an invalid variant, which ends as null here, as does a
// property holding another type.
TextFieldBridge* bridgeOf(QObject* object) {
    return qobject_cast<TextFieldBridge*>(object->property(kBridgeProperty).value<QObject*>());
}

// Qt asks once for each class name up the inheritance chain, so an input subclassed in QML is
// still recognised when its base name comes up. Null means declined and lets Qt try further.
QAccessibleInterface* textInputFactory(const QString& className, QObject* object) {
    if (object == nullptr || className != QLatin1String("QQuickTextInput")) return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    TextFieldBridge* bridge = item ? bridgeOf(item) : nullptr;
    if (bridge == nullptr || QuickItemAccessible::accessibleAttachedOf(item) == nullptr) return nullptr;
    return new TextInputAccessible(item, bridge);
}

}  // namespace

TextInputAccessible::TextInputAccessible(QQuickItem* input, TextFieldBridge* bridge)
    : QuickItemAccessible(input), bridge_(bridge) {}

void TextInputAccessible::attach(QQuickItem* input, TextFieldBridge* bridge) {
    // The static initialiser runs on the first call only, so the factory is installed once for the
    // process.
    static const bool installed = [] {
        QAccessible::installFactory(&textInputFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (input == nullptr) return;
    // Set before the cache is dropped, so that an interface made afterwards already finds the
    // bridge. The cast stores the type that bridgeOf reads.
    input->setProperty(kBridgeProperty, QVariant::fromValue(static_cast<QObject*>(bridge)));
    // An interface Qt made for the input before it was tied to the bridge stays cached.
    dropCachedInterface(input);
}

// One mask character stands for each UTF-16 unit, so offsets into the mask match those of the real
// text: "abcd" gives four. An input that echoes nothing gives an empty string, which hides even
// the length; every other mode but normal is masked, also while typing.
QString TextInputAccessible::shownText(const QQuickItem& input) {
    const int echo = input.property("echoMode").toInt();
    const QString text = input.property("text").toString();
    if (echo == kEchoNormal) return text;
    if (echo == kEchoNone) return {};
    const QString mask = input.property("passwordCharacter").toString();
    return QString(text.size(), mask.isEmpty() ? kDefaultMask : mask.at(0));
}

QString TextInputAccessible::text(QAccessible::Text kind) const {
    // Only the value is the field's text; name, description and the rest come from the base class.
    if (kind != QAccessible::Value) return QuickItemAccessible::text(kind);
    return input() ? shownText(*input()) : QString();
}

QAccessible::Role TextInputAccessible::role() const { return QAccessible::EditableText; }

QAccessible::State TextInputAccessible::state() const {
    QAccessible::State state = QuickItemAccessible::state();
    QQuickItem* item = input();
    // Must come before the item is read below.
    if (state.invalid) return state;
    // A disabled input counts as read-only too, but a read-only one that is enabled can still take
    // focus.
    const bool readOnly = state.disabled || item->property("readOnly").toBool();
    state.readOnly = readOnly;
    state.editable = !readOnly;
    state.focusable = !state.disabled;
    state.passwordEdit = item->property("echoMode").toInt() != kEchoNormal;
    state.selectableText = true;
    return state;
}

// The casts matter: with several bases each interface sits at its own address, and the caller
// turns the bare pointer back into exactly the type it asked for.
void* TextInputAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

void TextInputAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    QQuickItem* item = input();
    // There is one selection at most, index 0; other indexes report the empty range 0 to 0.
    if (item == nullptr || selectionIndex != 0) return;
    *startOffset = item->property("selectionStart").toInt();
    *endOffset = item->property("selectionEnd").toInt();
}

int TextInputAccessible::selectionCount() const {
    QQuickItem* item = input();
    if (item == nullptr) return 0;
    return item->property("selectionStart").toInt() != item->property("selectionEnd").toInt() ? 1 : 0;
}

// With a single selection, adding one replaces the current one.
void TextInputAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextInputAccessible::removeSelection(int selectionIndex) {
    if (input() != nullptr && selectionIndex == 0) QMetaObject::invokeMethod(input(), "deselect");
}

void TextInputAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (input() != nullptr && selectionIndex == 0) {
        QMetaObject::invokeMethod(input(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
}

int TextInputAccessible::cursorPosition() const { return input() ? input()->property("cursorPosition").toInt() : 0; }

void TextInputAccessible::setCursorPosition(int position) {
    if (input() != nullptr) input()->setProperty("cursorPosition", position);
}

QString TextInputAccessible::text(int startOffset, int endOffset) const {
    if (input() == nullptr || startOffset < 0 || endOffset < startOffset) return {};
    // The end is exclusive and mid cuts at the text's end: for "hello", 1 to 3 gives "el" and 3 to
    // 10 gives "lo".
    return shownText(*input()).mid(startOffset, endOffset - startOffset);
}

int TextInputAccessible::characterCount() const {
    return input() ? static_cast<int>(shownText(*input()).size()) : 0;
}

// The width is the distance between the caret positions before and after the character: carets at
// x 10 and 18 give 8. Where the next caret lies to the left, the width is held at 0 instead of
// going negative.
QRect TextInputAccessible::characterRect(int offset) const {
    QQuickItem* item = input();
    if (item == nullptr) return {};
    QRectF caret;
    QRectF next;
    QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, offset));
    QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, next), Q_ARG(int, offset + 1));
    return toScreen(QRectF(caret.x(), caret.y(), std::max(0.0, next.x() - caret.x()), caret.height()));
}

int TextInputAccessible::offsetAtPoint(const QPoint& point) const {
    // The input's own hit test is a script function; its few characters are searched instead.
    const int count = characterCount();
    // Both the point and the rectangles are in screen coordinates. The first hit wins; an empty or
    // vanished input has no characters and gives -1.
    for (int offset = 0; offset < count; ++offset) {
        if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
}

void TextInputAccessible::scrollToSubstring(int, int) {}

QString TextInputAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes over the whole text.
    const int count = characterCount();
    // The position after the last character counts as inside: for "abc", offset 3 reports 0 to 3,
    // while 4 reports -1 for both.
    const bool inside = offset >= 0 && offset <= count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
    return {};
}

QStringList TextInputAccessible::actionNames() const {
    // Focus is offered even when the bridge is gone or names no action.
    QStringList names{setFocusAction()};
    if (bridge_ && !bridge_->accessibilityActionName().isEmpty()) names << bridge_->accessibilityActionName();
    return names;
}

void TextInputAccessible::doAction(const QString& actionName) {
    QQuickItem* item = input();
    if (item == nullptr) return;
    if (actionName == setFocusAction()) {
        // Tested first, so a bridge action with the same name as the focus action would never be
        // emitted.
        item->forceActiveFocus(Qt::OtherFocusReason);
    } else if (bridge_ && !actionName.isEmpty() && actionName == bridge_->accessibilityActionName()) {
        // The name is compared with the bridge's current one, so a name read before it changed
        // does nothing.
        Q_EMIT bridge_->accessibilityActionTriggered();
    }
}

QStringList TextInputAccessible::keyBindingsForAction(const QString&) const { return {}; }

}  // namespace mobileSDK_UI
