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

// One digit typed and deleted again at the end of a 15-digit number: two keystrokes.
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
    QQuickWindow window;
    window.resize(320, 80);
    field->setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    auto* text = field->findChild<QQuickItem*>(QStringLiteral("textInput"));
    text->forceActiveFocus();
    text->setProperty("cursorPosition", text->property("text").toString().size());
    for (auto _ : state) {
        QTest::keyClick(&window, Qt::Key_2);
        QTest::keyClick(&window, Qt::Key_Backspace);
    }
    if (text->property("text").toString() != QStringLiteral("4242 4242 4242 424")) state.SkipWithError("unexpected text");
}
BENCHMARK(BM_QmlCardNumberTypeAndDelete);

}  // namespace
