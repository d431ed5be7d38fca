// The demo application: a shop window with a few payment options and a Pay button that shows
// the SDK's flow over the window; the window keeps the last result and can pay again. Without a
// display it runs offscreen and plays the customer by itself (see Autopilot), printing every
// screen, saving a picture of each, and exiting 0 when the flow ended with the result its
// options asked for. demo_app --help lists the options.
#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "Autopilot.h"
#include "DemoController.h"
#include "demo/qt/DemoOptions.h"

int main(int argc, char** argv) {
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // 3-D Secure pages are web pages: the engine is set up before the application object.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZelvoDemo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelvo.example"));

    // Qt has taken its own options out by now.
    std::vector<std::string> arguments;
    for (const QString& argument : app.arguments().mid(1)) arguments.push_back(argument.toStdString());
    auto parsed = zelvo::demo::parseDemoOptions(arguments);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "demo_app: " << *message << "\n\n" << zelvo::demo::demoUsage();
        return 2;
    }
    const auto options = std::get<zelvo::demo::DemoOptions>(std::move(parsed));
    if (options.help) {
        std::cout << zelvo::demo::demoUsage();
        return EXIT_SUCCESS;
    }

    DemoController controller(options);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("demo"), &controller);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/ZelvoDemo/Main.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return EXIT_FAILURE;
    controller.setWindow(window);

    const QString pictures = options.pictures.empty() ? QDir::current().filePath(QStringLiteral("demo-screens"))
                                                      : QString::fromStdString(options.pictures);
    Autopilot autopilot(*window, controller, options, QDir(pictures));
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) autopilot.start();
    return app.exec();
}
