/*
 * Tests TextFieldConfiguration and the input trait helpers without QML, a window or an event loop.
 * PlainField takes the place of the text input and bindingTo turns a local variable into a
 * binding, so both directions can be followed: updateViewValue carries the model to the field, and
 * onViewValueChanged carries the field to the model. Write counters tell a skipped write from one
 * that repeats the same value. Focus states are tested directly on their bindings.
 */
#include <gtest/gtest.h>

#include "mobileSDK_UI/fields/EmptyTransformation.h"
#include "mobileSDK_UI/fields/InputMaskTransformation.h"
#include "mobileSDK_UI/fields/TextFieldConfiguration.h"

namespace mobileSDK_UI {
namespace {

// The text is optional so that a field never written to can be told from one set to an empty
// string. Tests assign to shown directly to imitate typing, which leaves the counter alone.
struct PlainField final : TextField {
    std::optional<QString> shown;
    bool editing = false;
    int writes = 0;
    std::optional<QString> text() const override { return shown; }
    void setText(const QString& text) override {
        shown = text;
        ++writes;
    }
    void setCursorPosition(qsizetype) override {}
    bool isFirstResponder() const override { return editing; }
};

// The binding keeps references, so the variable and the counter must outlive each configuration
// built from it. The counter goes up on every write, even of an equal value; without one, writes
// go uncounted.
template <typename T>
Binding<T> bindingTo(T& storage, int* writes = nullptr) {
    return {[&storage] { return storage; },
            [&storage, writes](T v) {
                storage = std::move(v);
                if (writes) ++*writes;
            }};
}

TEST(TextFieldConfiguration, DefaultsAnswerYesAndLeaveEverythingUnset) {
    const TextFieldConfiguration config;
    PlainField field;
    EXPECT_TRUE(config.shouldBeginEditingHandler(field));
    EXPECT_TRUE(config.shouldEndEditingHandler(field));
    EXPECT_TRUE(config.shouldChangeCharactersHandler(field, 0, 0, "x"));
    EXPECT_TRUE(config.shouldClearHandler(field));
    EXPECT_TRUE(config.shouldReturnHandler(field));
    EXPECT_FALSE(config.valueState || config.focusState || config.placeholder || config.keyboardType);
    EXPECT_TRUE(config.stretchesHorizontally);
    EXPECT_FALSE(config.stretchesVertically);
    EXPECT_FALSE(config.inputViewContent.content);
}

TEST(TextFieldConfiguration, BuildersReturnChangedCopiesAndNilUnsetsAgain) {
    const TextFieldConfiguration base;
    const auto numeric = base.withKeyboardType(KeyboardType::NumberPad).withPlaceholder("Card").stretches(false, true);
    // The builder calls above worked on copies, so the base they started from is still unset.
    EXPECT_FALSE(base.keyboardType);
    EXPECT_EQ(numeric.keyboardType, KeyboardType::NumberPad);
    EXPECT_EQ(numeric.placeholder, "Card");
    EXPECT_FALSE(numeric.stretchesHorizontally);
    EXPECT_TRUE(numeric.stretchesVertically);
    EXPECT_FALSE(numeric.withKeyboardType(std::nullopt).keyboardType);
}

TEST(TextFieldConfiguration, PlainTextBindingWritesOnlyDifferencesAndAlwaysReads) {
    QString model = "4242";
    int modelWrites = 0;
    const auto config = TextFieldConfiguration().value(bindingTo(model, &modelWrites));
    PlainField field;
    config.valueState->updateViewValue(field);
    // The field already shows "4242", so this second update writes nothing and the counter stays
    // at 1.
    config.valueState->updateViewValue(field);
    EXPECT_EQ(field.shown, "4242");
    EXPECT_EQ(field.writes, 1);
    // A field without text reaches the model as an empty string. The second report is written
    // although the model is already empty, hence two writes.
    field.shown.reset();
    config.valueState->onViewValueChanged(field);
    config.valueState->onViewValueChanged(field);
    EXPECT_EQ(model, "");
    EXPECT_EQ(modelWrites, 2);
}

TEST(TextFieldConfiguration, FormatterBindingWaitsForEditingToEnd) {
    // Each # in the mask takes one character and the slash is added for display, so "1225" is
    // shown as "12/25" and read back without the slash.
    const auto formatter =
        std::make_shared<const CustomFormatter>(std::make_shared<InputMaskTransformation>(u'#', true, QStringLiteral("##/##")));
    std::optional<QString> model = QStringLiteral("1225");
    const auto config = TextFieldConfiguration().value(bindingTo(model), formatter);
    PlainField field;
    // While the field is being edited the model is not pushed into it, so shown stays unset even
    // though the model holds "1225".
    field.editing = true;
    config.valueState->updateViewValue(field);
    EXPECT_FALSE(field.shown);
    // The other direction does not wait: "01/3" is reduced to "013" and stored during editing.
    field.shown = "01/3";
    config.valueState->onViewValueChanged(field);
    EXPECT_EQ(model, "013");
    // With editing over, the same update call formats "013" and writes "01/3".
    field.editing = false;
    config.valueState->updateViewValue(field);
    EXPECT_EQ(field.shown, "01/3");
    // An empty model clears the field to an empty string; it does not leave the old text standing.
    model.reset();
    config.valueState->updateViewValue(field);
    EXPECT_EQ(field.shown, "");
}

TEST(TextFieldConfiguration, LastValueAndFocusBuildersWin) {
    QString first;
    QString second = "b";
    // The second value call replaces the first, so only the variable holding "b" is connected.
    const auto config = TextFieldConfiguration().value(bindingTo(first)).value(bindingTo(second));
    PlainField field;
    config.valueState->updateViewValue(field);
    EXPECT_EQ(field.shown, "b");
}

TEST(TextFieldConfiguration, FocusBindingsWriteOnlyChanges) {
    bool focused = false;
    int writes = 0;
    const auto boolFocus = TextFieldConfiguration().focused(bindingTo(focused, &writes)).focusState;
    // The flag is already false, so unset has nothing to write. Of the two set calls that follow,
    // only the first changes it.
    boolFocus->unset();
    EXPECT_EQ(writes, 0);
    boolFocus->set();
    boolFocus->set();
    EXPECT_TRUE(focused);
    EXPECT_EQ(writes, 1);

    // Several fields can share this variable, which holds the id of the focused one. With 2
    // stored, the field with id 1 is not set, but not unset either, because another id is there.
    std::optional<int> shared = 2;
    const auto mine = TextFieldConfiguration().focused<int>(bindingTo(shared), 1).focusState;
    EXPECT_FALSE(mine->isSet());
    EXPECT_FALSE(mine->isUnset());
    mine->set();
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(mine->isSet());
    // The stored id is this field's own, so unset clears it and isUnset becomes true.
    mine->unset();
    EXPECT_TRUE(mine->isUnset());
}

TEST(TextInputTraits, QtHintsForKeyboardsCapitalisationAndSecureEntry) {
    // The digits hint stands alone here: sentence capitalization and a default switch add nothing
    // to a number pad.
    EXPECT_EQ(inputMethodHints(KeyboardType::NumberPad, AutocapitalizationType::Sentences, TraitSwitch::Default, false),
              Qt::InputMethodHints(Qt::ImhDigitsOnly));
    EXPECT_EQ(inputMethodHints(KeyboardType::Default, AutocapitalizationType::AllCharacters, TraitSwitch::No, false),
              Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    // Secure entry adds its hint to the keyboard's, so only that one bit is checked.
    EXPECT_TRUE(inputMethodHints(KeyboardType::NumberPad, AutocapitalizationType::Sentences, TraitSwitch::Default, true) &
                Qt::ImhSensitiveData);
    EXPECT_EQ(enterKeyType(ReturnKeyType::Next), Qt::EnterKeyNext);
    EXPECT_EQ(horizontalAlignment(TextAlignment::Natural), Qt::AlignLeft);
}

}  // namespace
}  // namespace mobileSDK_UI
