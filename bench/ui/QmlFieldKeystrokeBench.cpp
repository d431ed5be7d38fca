// Per keystroke through the QML card-number field in an offscreen window: the key event, the
// validator, the edit policy, the check and the text written back (no rendering is awaited).
#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

#include "mobileSDK_UI/fields/FieldInput.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"

Q_IMPORT_QML_PLUGIN(mobileSDK_UIPlugin)

namespace {

using namespace mobileSDK_UI;

// Shows `field` in a window, focuses its `input` with the caret at the end, and types a digit and
// deletes it again for each iteration: two keystrokes. The shown text must end as it began.
void typeAndDeleteIn(benchmark::State& state, QQuickItem& field, QQuickItem& input) {
    QQuickWindow window;
    window.resize(320, 80);
    field.setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    input.forceActiveFocus();
    const QString before = input.property("text").toString();
    input.setProperty("cursorPosition", before.size());
    for (auto _ : state) {
        QTest::keyClick(&window, Qt::Key_2);
        QTest::keyClick(&window, Qt::Key_Backspace);
    }
    if (input.property("text").toString() != before) state.SkipWithError("unexpected text");
    field.setParentItem(nullptr);
}

// One digit typed and deleted again at the end of a 15-digit number.
void BM_QmlCardNumberTypeAndDelete(benchmark::State& state) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport mobileSDK_UI\n"
                      "CardNumberField { width: 320; field: FieldInput { kind: FieldInput.CardNumber } }",
                      QUrl());
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
    if (!field) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    auto* input = qvariant_cast<FieldInput*>(field->property("field"));
    input->setPaymentMethod(std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa},
                                                                   std::make_shared<test::PrefixRecognizer>()));
    input->setText(QStringLiteral("424242424242424"));
    typeAndDeleteIn(state, *field, *field->findChild<QQuickItem*>(QStringLiteral("textInput")));
}
BENCHMARK(BM_QmlCardNumberTypeAndDelete);

// The same two keystrokes in a plain TextInput holding the same shown text: what the card field's
// own work is measured against.
void BM_QmlPlainTextInputTypeAndDelete(benchmark::State& state) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { width: 320; height: 40; text: \"4242 4242 4242 424\" }", QUrl());
    std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(component.create()));
    if (!text) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    typeAndDeleteIn(state, *text, *text);
}
BENCHMARK(BM_QmlPlainTextInputTypeAndDelete);

}  // namespace
