// The demo application: a shop window with a few payment options and a Pay button that shows
// the SDK's flow over the window. Without a display it runs offscreen and plays the customer by
// itself (see Autopilot), printing every screen and saving a picture of each.
//   demo_app [--pictures DIR]
#include <cstdlib>
#include <iostream>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "Autopilot.h"
#include "DemoController.h"

int main(int argc, char** argv) {
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // 3-D Secure pages are web pages: the engine is set up before the application object.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZelvoDemo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelvo.example"));

    QString pictures = QDir::current().filePath(QStringLiteral("demo-screens"));
    const auto arguments = app.arguments();
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--pictures") && index + 1 < arguments.size()) {
            pictures = arguments[++index];
        } else {
            std::cerr << "usage: demo_app [--pictures DIR]" << std::endl;
            return 2;
        }
    }

    DemoController controller;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("demo"), &controller);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/ZelvoDemo/Main.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return EXIT_FAILURE;
    controller.setWindow(window);

    Autopilot autopilot(*window, controller, QDir(pictures));
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) autopilot.start();
    return app.exec();
}
