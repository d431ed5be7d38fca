#pragma once

#include <QString>
#include <optional>

namespace mobileSDK_UI {

// What a field configuration's hooks and handlers see of the text field they drive. The QML
// bridge is the field in the SDK; tests use a plain one.
class TextField {
public:
    virtual ~TextField() = default;

    // Nothing when the field holds no text yet.
    virtual std::optional<QString> text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Puts the caret at a UTF-16 index of the text.
    virtual void setCursorPosition(qsizetype position) = 0;
    // The field has the keyboard focus, that is: it is being edited.
    virtual bool isFirstResponder() const = 0;
};

}  // namespace mobileSDK_UI
