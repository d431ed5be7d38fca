#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "mobileSDK_UI/fields/TextEditValidator.h"
#include "mobileSDK_UI/fields/TextField.h"
#include "mobileSDK_UI/fields/TextFieldConfiguration.h"

namespace mobileSDK_UI {

// Drives a QML TextInput from a TextFieldConfiguration and answers for it: every change of the
// text is first asked of the configuration as a replacement of a UTF-16 range; begin, end,
// return and clear go to its handlers in order; focus requests take effect on the next pass of
// the main loop. The QML side binds the input's settings to the properties below.
class TextFieldBridge : public QObject, public TextField {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(QValidator* validator READ validator CONSTANT)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY appearanceChanged)
    Q_PROPERTY(bool hasTextColor READ hasTextColor NOTIFY appearanceChanged)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment NOTIFY appearanceChanged)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints NOTIFY appearanceChanged)
    Q_PROPERTY(int enterKeyType READ enterKeyType NOTIFY appearanceChanged)
    Q_PROPERTY(bool secure READ secure NOTIFY appearanceChanged)
    Q_PROPERTY(bool clearButtonVisible READ clearButtonVisible NOTIFY appearanceChanged)
    Q_PROPERTY(QUrl inputViewSource READ inputViewSource NOTIFY appearanceChanged)
    Q_PROPERTY(QUrl inputAccessoryViewSource READ inputAccessoryViewSource NOTIFY appearanceChanged)
    // An extra action that assistive technology offers on the input under this name (none when
    // empty); choosing it emits accessibilityActionTriggered.
    Q_PROPERTY(QString accessibilityActionName READ accessibilityActionName WRITE setAccessibilityActionName NOTIFY
                   accessibilityActionNameChanged)

public:
    explicit TextFieldBridge(QObject* parent = nullptr);

    QQuickItem* input() const { return input_; }
    void setInput(QQuickItem* input);
    QValidator* validator() const { return validator_; }

    // Applies the whole configuration, in order: value, appearance, focus, input views, traits,
    // then the free adjustment.
    void applyConfiguration(TextFieldConfiguration configuration);
    const TextFieldConfiguration& configuration() const { return configuration_; }

    QString placeholderText() const { return configuration_.placeholder.value_or(QString()); }
    QColor textColor() const { return configuration_.textColor.value_or(QColor()); }
    bool hasTextColor() const { return configuration_.textColor.has_value(); }
    int horizontalAlignment() const;
    int inputMethodHints() const;
    int enterKeyType() const;
    bool secure() const { return configuration_.isSecureTextEntry.value_or(false); }
    bool clearButtonVisible() const;
    QUrl inputViewSource() { return sourceOf(configuration_.inputViewContent); }
    QUrl inputAccessoryViewSource() { return sourceOf(configuration_.inputAccessoryViewContent); }
    const QString& accessibilityActionName() const { return accessibilityActionName_; }
    void setAccessibilityActionName(const QString& name);

    // From the QML side: the clear button.
    Q_INVOKABLE void clearRequested();
    Q_INVOKABLE bool shouldBeginEditing();

    // TextField
    std::optional<QString> text() const override;
    void setText(const QString& text) override;
    void setCursorPosition(qsizetype position) override;
    bool isFirstResponder() const override;

public Q_SLOTS:
    // The return key.
    bool returnPressed();

Q_SIGNALS:
    void inputChanged();
    void appearanceChanged();
    void accessibilityActionNameChanged();
    void accessibilityActionTriggered();

private:
    bool decideEdit(QString& text, int& caret);
    void onActiveFocusChanged();
    void scheduleFocus();
    QUrl sourceOf(const InputViewContent& content);

    TextFieldConfiguration configuration_;
    QPointer<QQuickItem> input_;
    TextEditValidator* validator_;
    // The text the input held after the last accepted change.
    QString acceptedText_;
    // While a change is decided: the text and caret the value hooks read and write.
    std::optional<QString> pendingText_;
    int pendingCaret_ = 0;
    bool wasFocused_ = false;
    // Set while the focus is in an alert opened from this input: it comes back when the alert closes.
    QMetaObject::Connection awaitingFocusBack_;
    QString accessibilityActionName_;
};

}  // namespace mobileSDK_UI
