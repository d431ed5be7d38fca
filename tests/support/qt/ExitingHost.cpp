// A host process for the tests of how a host's process ends. It shows a mock flow with the
// merchant's logo over a window made in C++ (so the SDK builds the screens with a QML engine of
// its own), waits until the logo is on screen, and then, by its argument:
//   quit       the customer closes the window, and the application quits on that close;
//   destroyed  the host leaves its event loop while the flow is still shown;
//   noexec     the host, which never ran exec() (it only processed events), stops there;
// and returns from main: 0 when the logo was shown, 1 when not. The test checks that the
// process then ends.
#include <iostream>
#include <memory>
#include <string>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace {

std::shared_ptr<const zelvoSDK::Image> sampleLogo() {
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(0x1f, 0x6f, 0xeb));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    return std::make_shared<const zelvoSDK::Image>(
        zelvoSDK::Image{{file.data().begin(), file.data().end()}, std::string("Shop")});
}

bool logoShown(const QQuickWindow& window) {
    return zelvo::test::findShownItemWhere(window.contentItem(), [](const QQuickItem& item) {
               return item.property("source").toUrl().scheme() == QLatin1String("data") &&
                      item.property("status").toInt() == 1;  // Image.Ready
           }) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // What it wrote is kept when a process that does not end is killed.
    std::cout << std::unitbuf;
    const std::string how = argc > 1 ? argv[1] : "";
    if (how != "quit" && how != "destroyed" && how != "noexec" && how != "warming") {
        std::cerr << "usage: flow_exiting_host quit|destroyed|noexec|warming\n";
        return 2;
    }
    zelvoSDK::ZelvoSDK sdk(std::make_shared<zelvoSDK::SDKInteractor>(
        tazu::core::TAZUCoreSessionConfig::release("api.test", "ws.test"), zelvo::test::fastFlowSettings()));
    auto window = std::make_unique<QQuickWindow>();
    window->resize(390, 844);
    window->show();
    if (how == "warming") {
        // The application goes while the SDK prepares its screens, before any flow.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        QGuiApplication::exec();
        std::cout << "quit while the SDK warmed up; returning from main\n";
        return 0;
    }
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    options->setLogoImage(sampleLogo());
    sdk.presentPayment(window.get(), options, [](const zelvoSDK::PaymentResult& result) {
        std::cout << "the flow ended with " << static_cast<int>(result.status()) << "\n";
    });

    bool shown = false;
    if (how == "noexec") {
        shown = zelvo::test::waitFor([&] { return logoShown(*window); });
    } else {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!logoShown(*window)) return;
            shown = true;
            watch.stop();
            if (how == "quit") {
                window->close();
            } else {
                QCoreApplication::exit(0);
            }
        });
        watch.start(5);
        QTimer::singleShot(zelvo::test::kEventBoundMs, &app, [] { QCoreApplication::exit(1); });
        QGuiApplication::exec();
    }
    std::cout << (shown ? "the logo was shown" : "the logo was never shown") << "; returning from main\n";
    return shown ? 0 : 1;
}
