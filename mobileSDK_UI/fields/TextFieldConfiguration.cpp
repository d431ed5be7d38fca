/*
 * Gives a configuration its value and focus hooks by turning bindings into closures over the
 * field. The plain-string formatter overload wraps its binding as an optional one, and every
 * binding overload of value ends in the handler pair that fills valueState. The closures hold
 * copies of the bindings, so they work after the builder returns.
 */
#include "mobileSDK_UI/fields/TextFieldConfiguration.h"

#include <utility>

namespace mobileSDK_UI {

TextFieldConfiguration TextFieldConfiguration::stretches(bool horizontal, bool vertical) const {
    TextFieldConfiguration copy = *this;
    copy.stretchesHorizontally = horizontal;
    copy.stretchesVertically = vertical;
    return copy;
}

TextFieldConfiguration TextFieldConfiguration::value(FieldHandler updateViewValue, FieldHandler onViewValueChanged) const {
    return with(&TextFieldConfiguration::valueState,
                std::optional<ValueState>(ValueState{std::move(updateViewValue), std::move(onViewValueChanged)}));
}

TextFieldConfiguration TextFieldConfiguration::value(Binding<QString> text) const {
    return value(
        [text](TextField& field) {
            const QString bound = text.get();
            // A field without text differs from any string, so it is written even when the bound
            // string is empty.
            if (field.text() != bound) field.setText(bound);
        },
        [text](TextField& field) { text.set(field.text().value_or(QString())); });
}

TextFieldConfiguration TextFieldConfiguration::value(Binding<std::optional<QString>> bound,
                                                     std::shared_ptr<const CustomFormatter> formatter) const {
    return value(
        [bound, formatter](TextField& field) {
            if (field.isFirstResponder()) return;
            const auto model = bound.get();
            if (!model) {
                field.setText(QString());
                return;
            }
            // When the formatter has no string for the model, the field keeps the text it had.
            const auto shown = formatter->stringFor(*model);
            if (shown && field.text() != *shown) field.setText(*shown);
        },
        [bound, formatter](TextField& field) {
            // Text written by the other hook outside editing must not come back as a new model
            // value.
            if (!field.isFirstResponder()) return;
            QString model;
            if (formatter->getObjectValue(&model, field.text().value_or(QString()))) {
                bound.set(std::move(model));
            } else {
                // Text the formatter rejects clears the model; the plain overload below drops this
                // write.
                bound.set(std::nullopt);
            }
        });
}

TextFieldConfiguration TextFieldConfiguration::value(Binding<QString> plain,
                                                     std::shared_ptr<const CustomFormatter> formatter) const {
    // Writing nothing keeps the last model value.
    Binding<std::optional<QString>> optional{[plain] { return std::optional<QString>(plain.get()); },
                                             [plain](std::optional<QString> v) {
                                                 if (v) plain.set(std::move(*v));
                                             }};
    // The wrapped getter is never empty, so an empty string still goes through the formatter.
    return value(std::move(optional), std::move(formatter));
}

TextFieldConfiguration TextFieldConfiguration::focused(Binding<bool> isFocused) const {
    // The order follows FocusState's members: isSet, isUnset, set, unset.
    FocusState state{
        [isFocused] { return isFocused.get(); },
        [isFocused] { return !isFocused.get(); },
        [isFocused] {
            if (!isFocused.get()) isFocused.set(true);
        },
        [isFocused] {
            if (isFocused.get()) isFocused.set(false);
        },
    };
    return with(&TextFieldConfiguration::focusState, std::optional<FocusState>(std::move(state)));
}

}  // namespace mobileSDK_UI
