#include "mobileSDK_UI/fields/TextFieldBridge.h"

#include <QFont>
#include <QMetaObject>
#include <QQuickWindow>
#include <algorithm>
#include <utility>

#include "Platform/qt/ItemTree.h"
#include "mobileSDK_UI/fields/TextInputAccessible.h"

namespace mobileSDK_UI {
namespace {

struct Replacement {
    qsizetype start;
    qsizetype end;
    QString text;
};

// Which range of the previous text the new text replaced. The input leaves its caret right
// after what was typed or where something was deleted, so the text after the caret is taken as
// untouched; only when that does not hold is the plain difference used.
Replacement replacedRange(const QString& before, const QString& after, int caret) {
    const qsizetype kept = after.size() - caret;
    if (caret >= 0 && kept >= 0 && kept <= before.size() && QStringView(before).endsWith(QStringView(after).mid(caret))) {
        const qsizetype limit = std::min<qsizetype>(caret, before.size() - kept);
        qsizetype prefix = 0;
        while (prefix < limit && before[prefix] == after[prefix]) ++prefix;
        return {prefix, before.size() - kept, after.mid(prefix, caret - prefix)};
    }
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    return {prefix, before.size() - suffix, after.mid(prefix, after.size() - suffix - prefix)};
}

}  // namespace

TextFieldBridge::TextFieldBridge(QObject* parent)
    : QObject(parent),
      validator_(new TextEditValidator([this](QString& text, int& caret) { return decideEdit(text, caret); }, this)) {}

void TextFieldBridge::setInput(QQuickItem* input) {
    if (input_ == input) return;
    if (input_) disconnect(input_, nullptr, this, nullptr);
    input_ = input;
    if (input_) {
        acceptedText_ = input_->property("text").toString();
        wasFocused_ = input_->hasActiveFocus();
        connect(input_, &QQuickItem::activeFocusChanged, this, &TextFieldBridge::onActiveFocusChanged);
        // The text input's own type is private to Qt: its return signal is reached by name.
        if (input_->metaObject()->indexOfSignal("accepted()") >= 0) {
            connect(input_, SIGNAL(accepted()), this, SLOT(returnPressed()));
        }
        TextInputAccessible::attach(input_, this);
    }
    Q_EMIT inputChanged();
    applyConfiguration(configuration_);
}

void TextFieldBridge::applyConfiguration(TextFieldConfiguration configuration) {
    configuration_ = std::move(configuration);
    if (configuration_.valueState) configuration_.valueState->updateViewValue(*this);
    if (input_ && configuration_.font) input_->setProperty("font", *configuration_.font);
    // Qt's text input neither shrinks its font to fit nor clears on insertion: those settings are
    // kept in the configuration and not applied. The stretch settings are read by the layout
    // that holds the field.
    Q_EMIT appearanceChanged();
    scheduleFocus();
    configuration_.configureHandler(*this);
}

void TextFieldBridge::setAccessibilityActionName(const QString& name) {
    if (accessibilityActionName_ == name) return;
    accessibilityActionName_ = name;
    Q_EMIT accessibilityActionNameChanged();
}

int TextFieldBridge::horizontalAlignment() const {
    return static_cast<int>(mobileSDK_UI::horizontalAlignment(configuration_.textAlignment.value_or(TextAlignment::Left)));
}

int TextFieldBridge::inputMethodHints() const {
    // Keyboard appearance, spell checking, smart punctuation, the text content type and the
    // automatic return key have no Qt input-method equivalent; they stay in the configuration.
    return static_cast<int>(mobileSDK_UI::inputMethodHints(
        configuration_.keyboardType.value_or(KeyboardType::Default),
        configuration_.autocapitalizationType.value_or(AutocapitalizationType::Sentences),
        configuration_.autocorrectionType.value_or(TraitSwitch::Default), secure()));
}

int TextFieldBridge::enterKeyType() const {
    return static_cast<int>(mobileSDK_UI::enterKeyType(configuration_.returnKeyType.value_or(ReturnKeyType::Default)));
}

bool TextFieldBridge::clearButtonVisible() const {
    switch (configuration_.clearButtonMode.value_or(ClearButtonMode::Never)) {
        case ClearButtonMode::Always:
            return true;
        case ClearButtonMode::WhileEditing:
            return isFirstResponder();
        case ClearButtonMode::UnlessEditing:
            return !isFirstResponder();
        case ClearButtonMode::Never:
            break;
    }
    return false;
}

QUrl TextFieldBridge::sourceOf(const InputViewContent& content) {
    return content.content ? content.content(*this) : QUrl();
}

bool TextFieldBridge::returnPressed() { return configuration_.shouldReturnHandler(*this); }

void TextFieldBridge::clearRequested() {
    if (!configuration_.shouldClearHandler(*this) || !input_) return;
    // Goes through the validator like any other edit.
    input_->setProperty("text", QString());
}

bool TextFieldBridge::shouldBeginEditing() { return configuration_.shouldBeginEditingHandler(*this); }

std::optional<QString> TextFieldBridge::text() const {
    if (pendingText_) return pendingText_;
    if (!input_) return std::nullopt;
    return input_->property("text").toString();
}

void TextFieldBridge::setText(const QString& text) {
    if (pendingText_) {
        pendingText_ = text;
        pendingCaret_ = static_cast<int>(std::min<qsizetype>(pendingCaret_, text.size()));
        return;
    }
    acceptedText_ = text;
    if (input_) input_->setProperty("text", text);
}

void TextFieldBridge::setCursorPosition(qsizetype position) {
    if (pendingText_) {
        pendingCaret_ = static_cast<int>(std::clamp<qsizetype>(position, 0, pendingText_->size()));
        return;
    }
    if (input_) input_->setProperty("cursorPosition", static_cast<int>(position));
}

bool TextFieldBridge::isFirstResponder() const { return input_ && input_->hasActiveFocus(); }

bool TextFieldBridge::decideEdit(QString& text, int& caret) {
    // Our own writes, and the input checking a text it already holds.
    if (pendingText_ || text == acceptedText_) return true;
    const Replacement edit = replacedRange(acceptedText_, text, caret);
    pendingText_ = acceptedText_;
    const bool allowed = configuration_.shouldChangeCharactersHandler(*this, edit.start, edit.end - edit.start, edit.text);
    if (!allowed) {
        pendingText_.reset();
        return false;
    }
    pendingText_ = text;
    pendingCaret_ = caret;
    if (configuration_.valueState) configuration_.valueState->onViewValueChanged(*this);
    configuration_.onChangedSelectionHandler(*this);
    // The update that follows every change of the model, so the field shows its formatted form.
    if (configuration_.valueState) configuration_.valueState->updateViewValue(*this);
    text = *pendingText_;
    caret = pendingCaret_;
    pendingText_.reset();
    acceptedText_ = text;
    return true;
}

void TextFieldBridge::onActiveFocusChanged() {
    const bool focused = isFirstResponder();
    if (focused == wasFocused_) return;
    wasFocused_ = focused;
    if (focused) {
        if (!configuration_.shouldBeginEditingHandler(*this)) {
            input_->setFocus(false);
            wasFocused_ = false;
            return;
        }
        if (configuration_.focusState) configuration_.focusState->set();
        if (configuration_.clearsOnBeginEditing.value_or(false)) setText(QString());
        configuration_.onBeganEditingHandler(*this);
    } else {
        // An alert that takes the focus gives it back as it closes: the customer has not left the
        // field, so it is not checked (and marked) behind the alert. Decided once the focus has
        // left the alert and the alert's own close has settled.
        QQuickWindow* window = input_ ? input_->window() : nullptr;
        QQuickItem* alert = window ? platform::popupOf(window->activeFocusItem()) : nullptr;
        if (alert && alert != platform::popupOf(input_)) {
            wasFocused_ = true;
            if (!awaitingFocusBack_) {
                awaitingFocusBack_ = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this, window] {
                    if (platform::popupOf(window->activeFocusItem())) return;
                    disconnect(awaitingFocusBack_);
                    QMetaObject::invokeMethod(this, &TextFieldBridge::onActiveFocusChanged, Qt::QueuedConnection);
                });
            }
            return;
        }
        // Qt cannot refuse to lose focus; the question is still asked so handlers see it.
        configuration_.shouldEndEditingHandler(*this);
        if (configuration_.focusState && configuration_.focusState->isSet()) configuration_.focusState->unset();
        configuration_.onEndedEditingHandler(*this, EndEditingReason::Committed);
        // One more pass, so a formatted value is written back once editing ended.
        applyConfiguration(configuration_);
    }
    Q_EMIT appearanceChanged();
}

void TextFieldBridge::scheduleFocus() {
    if (!configuration_.focusState || !input_) return;
    const auto focus = *configuration_.focusState;
    if (focus.isSet() && !isFirstResponder()) {
        QMetaObject::invokeMethod(
            this,
            [this, focus] {
                if (focus.isSet() && input_ && !isFirstResponder()) input_->forceActiveFocus();
            },
            Qt::QueuedConnection);
    } else if (focus.isUnset() && isFirstResponder()) {
        QMetaObject::invokeMethod(
            this,
            [this, focus] {
                if (focus.isUnset() && input_ && isFirstResponder()) input_->setFocus(false);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace mobileSDK_UI
