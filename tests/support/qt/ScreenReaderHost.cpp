// A host process for the screen reader's tests of hosts whose window is made in C++: the SDK
// object, the window and the process's learning that a screen reader runs come in the order its
// argument gives:
//   sdk-window-reader  the SDK object, then the window shown, then the screen reader known (a host
//                      that makes both before its event loop runs);
//   window-sdk-reader  the window shown, then the SDK object, then the screen reader known;
//   reader-sdk-window  the screen reader known, then the SDK object, then the window shown.
// An item of the window moves as the screen reader starts (or, when it runs already, as the window
// shows), and then an item with an accessible name is put in the window from QML: the host
// returns 0 when the name is read, 1 when not. Run it where a screen reader is on
// (with-a-screen-reader.sh).
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqml.h>

#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace {

bool qtQuickTypesKnown() { return qmlTypeId("QtQuick", 2, 0, "Item") >= 0; }

// Moves an item of the window as the screen reader starts, the first thing after the SDK object's
// own part in that start: no later step of the host can make Qt Quick look the type up sooner.
class MovesAsTheReaderStarts final : public QAccessible::ActivationObserver {
public:
    explicit MovesAsTheReaderStarts(QQuickWindow& window) : window_(window) {
        QAccessible::installActivationObserver(this);
    }
    ~MovesAsTheReaderStarts() override { QAccessible::removeActivationObserver(this); }
    MovesAsTheReaderStarts(const MovesAsTheReaderStarts&) = delete;
    MovesAsTheReaderStarts& operator=(const MovesAsTheReaderStarts&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (!active || typesWhenMoved) return;
        typesWhenMoved = qtQuickTypesKnown() ? "known" : "not known";
        moved_.setParentItem(window_.contentItem());
        moved_.setX(moved_.x() + 1);
    }
    std::optional<std::string> typesWhenMoved;

private:
    QQuickWindow& window_;
    QQuickItem moved_;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::cout << std::unitbuf;
    const std::string order = argc > 1 ? argv[1] : "";
    if (order != "sdk-window-reader" && order != "window-sdk-reader" && order != "reader-sdk-window") {
        std::cerr << "usage: screen_reader_host sdk-window-reader|window-sdk-reader|reader-sdk-window\n";
        return 2;
    }
    QQuickWindow window;
    std::optional<zelvoSDK::ZelvoSDK> sdk;
    std::optional<MovesAsTheReaderStarts> movesAsTheReaderStarts;
    const auto show = [&] {
        window.resize(390, 844);
        window.show();
        return QTest::qWaitForWindowExposed(&window, zelvo::test::kEventBoundMs);
    };
    const auto readerKnown = [] { return zelvo::test::waitFor([] { return QAccessible::isActive(); }); };
    for (const QString& step : QString::fromStdString(order).split(QLatin1Char('-'))) {
        if (step == QLatin1String("sdk")) {
            sdk.emplace("api.example.test", "ws.example.test");
            movesAsTheReaderStarts.emplace(window);
        }
        if (step == QLatin1String("window") && !show()) {
            std::cout << "the window did not show\n";
            return 1;
        }
        if (step == QLatin1String("reader") && !readerKnown()) {
            std::cout << "the process never learnt that a screen reader runs\n";
            return 1;
        }
    }
    if (movesAsTheReaderStarts && movesAsTheReaderStarts->typesWhenMoved) {
        std::cout << "Qt Quick's types as the screen reader started: " << *movesAsTheReaderStarts->typesWhenMoved << "\n";
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"qml(import QtQuick
Item { width: 120; height: 48; Accessible.role: Accessible.Button; Accessible.name: "Pay now" })qml",
                      QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        std::cout << "the item did not load: " << component.errorString().toStdString() << "\n";
        return 1;
    }
    item->setParentItem(window.contentItem());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item.get());
    const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
    std::cout << "the item is read as '" << name.toStdString() << "'\n";
    return name == QStringLiteral("Pay now") ? 0 : 1;
}
