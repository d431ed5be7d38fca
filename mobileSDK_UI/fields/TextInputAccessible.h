#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

#include "mobileSDK_UI/components/QuickItemAccessible.h"

class QQuickItem;

namespace mobileSDK_UI {

class TextFieldBridge;

// What assistive technology meets for the SDK's own text inputs. Qt's stock interface reports a
// password input's real text, and no disabled state for an item; this one reports the text as
// shown (a hidden text as its mask characters, never the typed ones), the password and read-only
// states, and the bridge's own action. Name and description come from the input's `Accessible`
// properties. Inputs of the host keep Qt's interface.
class TextInputAccessible final : public QuickItemAccessible,
                                  public QAccessibleTextInterface,
                                  public QAccessibleActionInterface {
public:
    TextInputAccessible(QQuickItem* input, TextFieldBridge* bridge);

    // Makes `input` answer with this interface from now on (replacing one Qt made before).
    static void attach(QQuickItem* input, TextFieldBridge* bridge);
    // The text an assistive technology may read: the input's mask characters while it hides its
    // text, else the text.
    static QString shownText(const QQuickItem& input);

    // QAccessibleInterface
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QQuickItem* input() const { return item(); }

    QPointer<TextFieldBridge> bridge_;
};

}  // namespace mobileSDK_UI
