/*
 * Checks how TextFieldBridge connects a real Qt Quick TextInput to a TextFieldConfiguration. The
 * fixture creates the input from inline QML, gives it the bridge's validator and puts it into a
 * shown window. Tests then apply a configuration, send keys or change focus, and compare what the
 * handlers and bindings saw with the text left in the input. Focus requested through a binding
 * takes effect only once events are processed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/fields/TextFieldBridge.h"

namespace mobileSDK_UI {
namespace {

// A stock text input in a shown window, driven by a bridge.
class TextFieldBridgeTest : public ::testing::Test {
protected:
    // A failed assertion here ends the setup and keeps the test body from running, so the tests
    // can use the input without checking it for null.
    void SetUp() override {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nTextInput { width: 200; height: 30 }", QUrl());
        input.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(input, nullptr) << component.errorString().toStdString();
        // Edits are put to the bridge through this validator, so it is in place before any key is
        // sent. The cast makes the variant hold a plain QObject pointer, which Qt can convert to
        // the property's type.
        input->setProperty("validator", QVariant::fromValue(static_cast<QObject*>(bridge.validator())));
        input->setParentItem(window.contentItem());
        bridge.setInput(input.get());
        window.resize(200, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Each handler logs its name, and those that are asked for permission then answer true through
    // the comma operator, so nothing is refused and the log shows the full order of calls.
    TextFieldConfiguration recording() {
        return TextFieldConfiguration()
            .shouldBeginEditing([this](TextField&) { return log("shouldBegin"), true; })
            .onBeganEditing([this](TextField&) { log("began"); })
            .shouldEndEditing([this](TextField&) { return log("shouldEnd"), true; })
            .onEndedEditing([this](TextField&, EndEditingReason) { log("ended"); })
            .shouldReturn([this](TextField&) { return log("return"), true; })
            .shouldClear([this](TextField&) { return log("clear"), true; })
            .configure([this](TextField&) { log("configure"); });
    }
    void log(std::string event) { events.push_back(std::move(event)); }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine and the window, so the input is destroyed before both.
    std::unique_ptr<QQuickItem> input;
    TextFieldBridge bridge;
    std::vector<std::string> events;
};

TEST_F(TextFieldBridgeTest, EditsAreAskedAsUtf16RangesAndRefusalsKeepTheText) {
    std::vector<std::tuple<qsizetype, qsizetype, QString>> asked;
    bridge.applyConfiguration(TextFieldConfiguration().shouldChangeCharacters(
        [&](TextField&, qsizetype start, qsizetype length, const QString& replacement) {
            asked.emplace_back(start, length, replacement);
            return replacement != "x";
        }));
    input->forceActiveFocus();
    QTest::keyClick(&window, 'a');
    QTest::keyClick(&window, 'b');
    // The caret now stands between "a" and "b". The "x" is therefore asked as start 1, length 0
    // and refused, and the Backspace as start 0, length 1, which removes the "a".
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, 'x');
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(input->property("text").toString(), "b");
    EXPECT_EQ(asked, (std::vector<std::tuple<qsizetype, qsizetype, QString>>{{0, 0, "a"}, {1, 0, "b"}, {1, 0, "x"}, {0, 1, ""}}));
}

TEST_F(TextFieldBridgeTest, BeginEndReturnAndClearReachTheHandlersInOrder) {
    bridge.applyConfiguration(recording().withClearButtonMode(ClearButtonMode::Always));
    // Drops whatever applying the configuration has logged, so the list below holds only what the
    // keys, the clear request and the focus changes cause.
    events.clear();
    input->forceActiveFocus();
    QTest::keyClick(&window, 'a');
    QTest::keyClick(&window, Qt::Key_Return);
    // The plain input has no clear button, so the request is made directly. As shouldClear answers
    // true, the typed "a" is gone at the end.
    bridge.clearRequested();
    // Losing focus asks first, then reports the end, and configure runs last. Typing, Return and
    // clearing add no configure entry.
    input->setFocus(false);
    EXPECT_EQ(events, (std::vector<std::string>{"shouldBegin", "began", "return", "clear", "shouldEnd", "ended", "configure"}));
    EXPECT_EQ(input->property("text").toString(), "");
}

TEST_F(TextFieldBridgeTest, FocusChangesOnTheNextPassOfTheMainLoop) {
    bool focused = true;
    bridge.applyConfiguration(TextFieldConfiguration().focused(Binding<bool>{[&] { return focused; }, [&](bool v) { focused = v; }}));
    // Applying the configuration does not move the focus itself; that waits for the processEvents
    // call below.
    EXPECT_FALSE(input->hasActiveFocus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(input->hasActiveFocus());

    // Withdrawn before the main loop runs: nothing happens.
    focused = false;
    // The same configuration now reads false, because its binding looks at the variable each time.
    // Setting it back to true before events run leaves nothing to change, so the focus stays.
    bridge.applyConfiguration(bridge.configuration());
    focused = true;
    QCoreApplication::processEvents();
    EXPECT_TRUE(input->hasActiveFocus());
}

TEST_F(TextFieldBridgeTest, ConfigurationBecomesQtSettingsAndUnsetGoesBackToDefaults) {
    bridge.applyConfiguration(TextFieldConfiguration()
                                  .withKeyboardType(KeyboardType::NumberPad)
                                  .withSecureTextEntry(true)
                                  .withPlaceholder("Card")
                                  .withTextAlignment(TextAlignment::Right));
    // Masked, so the check holds whatever other hints are set beside this one.
    EXPECT_TRUE(bridge.inputMethodHints() & Qt::ImhDigitsOnly);
    EXPECT_TRUE(bridge.secure());
    EXPECT_EQ(bridge.placeholderText(), "Card");
    EXPECT_EQ(bridge.horizontalAlignment(), Qt::AlignRight);
    // A new configuration replaces the old one as a whole. Nothing is merged, so settings it
    // leaves out return to their defaults.
    bridge.applyConfiguration(TextFieldConfiguration());
    EXPECT_EQ(bridge.inputMethodHints(), Qt::ImhNone);
    EXPECT_FALSE(bridge.secure());
    EXPECT_EQ(bridge.placeholderText(), "");
    EXPECT_EQ(bridge.horizontalAlignment(), Qt::AlignLeft);
}

TEST_F(TextFieldBridgeTest, ValueIsPushedFirstAndPulledAfterEachEdit) {
    QString model = "12";
    bridge.applyConfiguration(TextFieldConfiguration().value(Binding<QString>{[&] { return model; }, [&](QString v) { model = v; }}));
    EXPECT_EQ(input->property("text").toString(), "12");
    input->forceActiveFocus();
    // Puts the caret at the end explicitly, so the key appends to "12" wherever the pushed text
    // had left it.
    input->setProperty("cursorPosition", 2);
    QTest::keyClick(&window, '3');
    EXPECT_EQ(model, "123");
}

}  // namespace
}  // namespace mobileSDK_UI
