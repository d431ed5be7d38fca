#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "mobileSDK_UI/fields/CustomFormatter.h"
#include "mobileSDK_UI/fields/TextField.h"
#include "mobileSDK_UI/fields/TextInputTraits.h"

namespace mobileSDK_UI {

// A two-way link to a value its owner keeps.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(T)> set;
};

// A custom view shown in place of the on-screen keyboard or as the bar above it: the URL of a QML
// component, asked for at each application of the configuration. Empty: nothing custom.
struct InputViewContent {
    std::function<QUrl(TextField&)> content;

    static InputViewContent none() { return {}; }
    static InputViewContent view(std::function<QUrl(TextField&)> content) { return {std::move(content)}; }
};

// Everything a text field does, as one value: how the model reaches the text and comes back, its
// appearance, focus, custom input views, the answers to its questions, the keyboard traits and a
// last free adjustment. Built fluently: each builder returns a changed copy. An unset setting is
// applied as the toolkit's default (see each field).
class TextFieldConfiguration {
public:
    using FieldHandler = std::function<void(TextField&)>;
    using FieldQuestion = std::function<bool(TextField&)>;
    using EndedEditingHandler = std::function<void(TextField&, EndEditingReason)>;
    // The range is in UTF-16 units of the field's current text.
    using ChangeCharactersHandler = std::function<bool(TextField&, qsizetype start, qsizetype length, const QString&)>;

    struct ValueState {
        // Pushes the model value into the field; run first at each application.
        FieldHandler updateViewValue;
        // Pulls the field's text into the model; run when the selection changes, after each edit.
        FieldHandler onViewValueChanged;
    };
    struct FocusState {
        std::function<bool()> isSet;
        std::function<bool()> isUnset;
        std::function<void()> set;
        std::function<void()> unset;
    };

    // Unset: the bridge's own stock text input.
    std::function<std::shared_ptr<TextField>()> makeTextFieldHandler;
    std::optional<ValueState> valueState;
    std::optional<QString> placeholder;
    std::optional<QFont> font;
    std::optional<QColor> textColor;
    std::optional<TextAlignment> textAlignment;                 // unset: left
    std::optional<bool> adjustsFontSizeToFitWidth;              // unset: false
    std::optional<double> minimumFontSize;                      // unset: 0
    std::optional<bool> clearsOnBeginEditing;                   // unset: false
    std::optional<bool> clearsOnInsertion;                      // unset: false
    std::optional<ClearButtonMode> clearButtonMode;             // unset: never
    std::optional<FocusState> focusState;
    bool stretchesHorizontally = true;
    bool stretchesVertically = false;
    InputViewContent inputViewContent;
    InputViewContent inputAccessoryViewContent;
    FieldQuestion shouldBeginEditingHandler = [](TextField&) { return true; };
    FieldHandler onBeganEditingHandler = [](TextField&) {};
    FieldQuestion shouldEndEditingHandler = [](TextField&) { return true; };
    EndedEditingHandler onEndedEditingHandler = [](TextField&, EndEditingReason) {};
    ChangeCharactersHandler shouldChangeCharactersHandler = [](TextField&, qsizetype, qsizetype, const QString&) {
        return true;
    };
    FieldHandler onChangedSelectionHandler = [](TextField&) {};
    FieldQuestion shouldClearHandler = [](TextField&) { return true; };
    FieldQuestion shouldReturnHandler = [](TextField&) { return true; };
    std::optional<KeyboardType> keyboardType;                   // unset: default
    std::optional<KeyboardAppearance> keyboardAppearance;       // unset: default
    std::optional<ReturnKeyType> returnKeyType;                 // unset: default
    std::optional<QString> textContentType;                     // unset: none
    std::optional<bool> isSecureTextEntry;                      // unset: false
    std::optional<bool> enablesReturnKeyAutomatically;          // unset: false
    std::optional<AutocapitalizationType> autocapitalizationType;  // unset: sentences
    std::optional<AutocorrectionType> autocorrectionType;       // unset: default
    std::optional<SpellCheckingType> spellCheckingType;         // unset: default
    std::optional<SmartQuotesType> smartQuotesType;             // unset: default
    std::optional<SmartDashesType> smartDashesType;             // unset: default
    std::optional<SmartInsertDeleteType> smartInsertDeleteType; // unset: default
    // Runs last at each application, so what it changes wins until the next one.
    FieldHandler configureHandler = [](TextField&) {};

    TextFieldConfiguration() = default;
    explicit TextFieldConfiguration(std::function<std::shared_ptr<TextField>()> makeTextField)
        : makeTextFieldHandler(std::move(makeTextField)) {}

    TextFieldConfiguration withPlaceholder(std::optional<QString> v) const { return with(&TextFieldConfiguration::placeholder, std::move(v)); }
    TextFieldConfiguration withFont(std::optional<QFont> v) const { return with(&TextFieldConfiguration::font, std::move(v)); }
    TextFieldConfiguration withTextColor(std::optional<QColor> v) const { return with(&TextFieldConfiguration::textColor, v); }
    TextFieldConfiguration withTextAlignment(std::optional<TextAlignment> v) const { return with(&TextFieldConfiguration::textAlignment, v); }
    TextFieldConfiguration withAdjustsFontSizeToFitWidth(std::optional<bool> v) const { return with(&TextFieldConfiguration::adjustsFontSizeToFitWidth, v); }
    TextFieldConfiguration withMinimumFontSize(std::optional<double> v) const { return with(&TextFieldConfiguration::minimumFontSize, v); }
    TextFieldConfiguration withClearsOnBeginEditing(std::optional<bool> v) const { return with(&TextFieldConfiguration::clearsOnBeginEditing, v); }
    TextFieldConfiguration withClearsOnInsertion(std::optional<bool> v) const { return with(&TextFieldConfiguration::clearsOnInsertion, v); }
    TextFieldConfiguration withClearButtonMode(std::optional<ClearButtonMode> v) const { return with(&TextFieldConfiguration::clearButtonMode, v); }
    TextFieldConfiguration stretches(bool horizontal, bool vertical) const;
    TextFieldConfiguration inputView(InputViewContent v) const { return with(&TextFieldConfiguration::inputViewContent, std::move(v)); }
    TextFieldConfiguration inputAccessoryView(InputViewContent v) const { return with(&TextFieldConfiguration::inputAccessoryViewContent, std::move(v)); }
    TextFieldConfiguration shouldBeginEditing(FieldQuestion h) const { return with(&TextFieldConfiguration::shouldBeginEditingHandler, std::move(h)); }
    TextFieldConfiguration onBeganEditing(FieldHandler h) const { return with(&TextFieldConfiguration::onBeganEditingHandler, std::move(h)); }
    TextFieldConfiguration shouldEndEditing(FieldQuestion h) const { return with(&TextFieldConfiguration::shouldEndEditingHandler, std::move(h)); }
    TextFieldConfiguration onEndedEditing(EndedEditingHandler h) const { return with(&TextFieldConfiguration::onEndedEditingHandler, std::move(h)); }
    TextFieldConfiguration shouldChangeCharacters(ChangeCharactersHandler h) const { return with(&TextFieldConfiguration::shouldChangeCharactersHandler, std::move(h)); }
    TextFieldConfiguration onChangedSelection(FieldHandler h) const { return with(&TextFieldConfiguration::onChangedSelectionHandler, std::move(h)); }
    TextFieldConfiguration shouldClear(FieldQuestion h) const { return with(&TextFieldConfiguration::shouldClearHandler, std::move(h)); }
    TextFieldConfiguration shouldReturn(FieldQuestion h) const { return with(&TextFieldConfiguration::shouldReturnHandler, std::move(h)); }
    TextFieldConfiguration withKeyboardType(std::optional<KeyboardType> v) const { return with(&TextFieldConfiguration::keyboardType, v); }
    TextFieldConfiguration withKeyboardAppearance(std::optional<KeyboardAppearance> v) const { return with(&TextFieldConfiguration::keyboardAppearance, v); }
    TextFieldConfiguration withReturnKeyType(std::optional<ReturnKeyType> v) const { return with(&TextFieldConfiguration::returnKeyType, v); }
    TextFieldConfiguration withTextContentType(std::optional<QString> v) const { return with(&TextFieldConfiguration::textContentType, std::move(v)); }
    TextFieldConfiguration withSecureTextEntry(std::optional<bool> v) const { return with(&TextFieldConfiguration::isSecureTextEntry, v); }
    TextFieldConfiguration withEnablesReturnKeyAutomatically(std::optional<bool> v) const { return with(&TextFieldConfiguration::enablesReturnKeyAutomatically, v); }
    TextFieldConfiguration withAutocapitalizationType(std::optional<AutocapitalizationType> v) const { return with(&TextFieldConfiguration::autocapitalizationType, v); }
    TextFieldConfiguration withAutocorrectionType(std::optional<AutocorrectionType> v) const { return with(&TextFieldConfiguration::autocorrectionType, v); }
    TextFieldConfiguration withSpellCheckingType(std::optional<SpellCheckingType> v) const { return with(&TextFieldConfiguration::spellCheckingType, v); }
    TextFieldConfiguration withSmartQuotesType(std::optional<SmartQuotesType> v) const { return with(&TextFieldConfiguration::smartQuotesType, v); }
    TextFieldConfiguration withSmartDashesType(std::optional<SmartDashesType> v) const { return with(&TextFieldConfiguration::smartDashesType, v); }
    TextFieldConfiguration withSmartInsertDeleteType(std::optional<SmartInsertDeleteType> v) const { return with(&TextFieldConfiguration::smartInsertDeleteType, v); }
    TextFieldConfiguration configure(FieldHandler h) const { return with(&TextFieldConfiguration::configureHandler, std::move(h)); }

    // Value hooks: each replaces the one value binding a configuration has.
    TextFieldConfiguration value(FieldHandler updateViewValue, FieldHandler onViewValueChanged) const;
    // Writes the text only when it differs; reads it back at every change.
    TextFieldConfiguration value(Binding<QString> text) const;
    // Through a formatter: the model never overwrites the text while the field is being edited,
    // and the text reaches the model only then. A plain binding keeps its last value where an
    // optional one would become empty.
    TextFieldConfiguration value(Binding<std::optional<QString>> value, std::shared_ptr<const CustomFormatter> formatter) const;
    TextFieldConfiguration value(Binding<QString> value, std::shared_ptr<const CustomFormatter> formatter) const;

    // Focus hooks: each replaces the one focus binding a configuration has. Bindings are written
    // only when their value changes.
    TextFieldConfiguration focused(Binding<bool> isFocused) const;
    template <typename V>
    TextFieldConfiguration focused(Binding<std::optional<V>> focus, V equals) const {
        FocusState state{
            [focus, equals] { return focus.get() == std::optional<V>(equals); },
            [focus] { return !focus.get().has_value(); },
            [focus, equals] {
                if (focus.get() != std::optional<V>(equals)) focus.set(equals);
            },
            [focus] {
                if (focus.get().has_value()) focus.set(std::nullopt);
            },
        };
        return with(&TextFieldConfiguration::focusState, std::optional<FocusState>(std::move(state)));
    }

private:
    template <typename Field, typename Value>
    TextFieldConfiguration with(Field TextFieldConfiguration::*field, Value&& value) const {
        TextFieldConfiguration copy = *this;
        copy.*field = std::forward<Value>(value);
        return copy;
    }
};

}  // namespace mobileSDK_UI
