// A host application that knows the SDK only through its installed package. It plays one of a
// few hosts, each with plain C++ windows (so the SDK builds the screens with a QML engine of its
// own) and Qt's default of quitting when the last window closes; each must end by itself, with 0
// when the SDK behaved as a host expects:
//   payment_host             a second flow asked for while one is shown is refused through its
//                            own completion; the customer closes the window, which ends the first
//                            flow (its completion comes before the application quits on that
//                            close); a flow in a new window then starts as usual and shows the
//                            merchant's logo, and once the logo is on screen the customer closes
//                            that window too
//   payment_host delete      the completion of the customer's close deletes the window
//   payment_host hidden      a flow asked for in a window that is never shown is refused, and a
//                            flow in a shown window starts all the same
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <zelvoSDK/ZelvoSDK.h>

namespace {

using zelvoSDK::PaymentResult;
using zelvoSDK::PaymentStatus;

std::unique_ptr<QQuickWindow> shownWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->resize(390, 844);
    window->show();
    return window;
}

// Runs the application until it quits, or gives 1 after ten seconds.
int runWithATimeLimit(QGuiApplication& app) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &app, [&] { app.exit(1); });
    limit.start(10'000);
    return app.exec();
}

std::shared_ptr<zelvoSDK::PaymentOptions> sampleOptions(const char* paymentId) {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, paymentId, 1000, "USD");
    options->setMockModeType(zelvoSDK::MockModeType::FullSuccessFlow);
    options->setSignature("signature of " + options->paramsForSignature());
    return options;
}

// A merchant's logo as a host reads it from a file: a 64 by 64 PNG.
std::shared_ptr<zelvoSDK::Image> sampleLogo() {
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(0x1f, 0x6f, 0xeb));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    const QByteArray& bytes = file.data();
    auto logo = std::make_shared<zelvoSDK::Image>();
    logo->encoded.assign(bytes.begin(), bytes.end());
    logo->accessibilityLabel = "Shop";
    return logo;
}

// Whether a picture given as data (the logo) has been read and is shown below `item`.
bool showsALoadedDataPicture(QQuickItem* item) {
    if (!item->isVisible()) return false;
    const QVariant source = item->property("source");
    if (source.canConvert<QUrl>() && source.toUrl().scheme() == QLatin1String("data") &&
        item->property("status").toInt() == 1 /* Image.Ready */) {
        return true;
    }
    for (auto* child : item->childItems()) {
        if (showsALoadedDataPicture(child)) return true;
    }
    return false;
}

std::string describe(const PaymentResult& result) {
    std::string text = std::to_string(static_cast<int>(result.status()));
    if (result.error()) text += " (" + result.error()->message() + ")";
    return text;
}

int refusesASecondFlowAndQuitsOnTheClose(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    auto window = shownWindow();
    auto options = sampleOptions("host_payment_1");
    options->setRecurrentInfo(std::make_shared<zelvoSDK::RecurrentInfo>(zelvoSDK::RecurrentType::R));
    options->setAdditionalFields(zelvoSDK::PaymentOptions::AdditionalFields{
        std::make_shared<zelvoSDK::AdditionalField>(zelvoSDK::AdditionalField::custom("loyalty", "42"))});
    if (auto refusal = options->checkBeforeFlow()) {
        std::cerr << "options refused: " << refusal->message() << "\n";
        return 1;
    }

    std::vector<PaymentStatus> first;
    bool refused = false;
    sdk.presentPayment(window.get(), options, [&](const PaymentResult& result) {
        std::cout << "first flow ended with " << describe(result) << "\n";
        first.push_back(result.status());
    });
    sdk.presentPayment(window.get(), options, [&](const PaymentResult& result) {
        refused = result.status() == PaymentStatus::Error && result.error() &&
                  result.error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
        std::cout << "second flow: " << describe(result) << "\n";
        window->close();
    });
    const bool quitOnTheClose = runWithATimeLimit(app) == 0;
    std::cout << "the application " << (quitOnTheClose ? "quit on the window's close" : "did not quit") << "\n";
    const bool firstClosedByUser = first == std::vector{PaymentStatus::ClosedByUser};

    auto next = shownWindow();
    options->setLogoImage(sampleLogo());
    std::vector<PaymentStatus> later;
    sdk.presentPayment(next.get(), options, [&](const PaymentResult& result) {
        std::cout << "flow in a new window ended with " << describe(result) << "\n";
        later.push_back(result.status());
    });
    QTimer customer;
    QObject::connect(&customer, &QTimer::timeout, [&] {
        if (!showsALoadedDataPicture(next->contentItem())) return;
        customer.stop();
        std::cout << "the logo is shown; the customer closes the window\n";
        next->close();
    });
    customer.start(20);
    const bool quitAgain = runWithATimeLimit(app) == 0;
    const bool laterClosedByUser = later == std::vector{PaymentStatus::ClosedByUser};
    return refused && quitOnTheClose && firstClosedByUser && quitAgain && laterClosedByUser ? 0 : 1;
}

int deletesTheWindowInTheCompletion(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    auto* window = shownWindow().release();
    std::vector<PaymentStatus> ended;
    sdk.presentPayment(window, sampleOptions("host_payment_delete"), [&](const PaymentResult& result) {
        std::cout << "the flow ended with " << describe(result) << "; the host deletes the window\n";
        ended.push_back(result.status());
        delete window;
    });
    QTimer::singleShot(300, window, [window] { window->close(); });
    const bool quit = runWithATimeLimit(app) == 0;
    return quit && ended == std::vector{PaymentStatus::ClosedByUser} ? 0 : 1;
}

int refusesAHiddenWindow(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    QQuickWindow hidden;
    std::optional<PaymentResult> inHidden;
    sdk.presentPayment(&hidden, sampleOptions("host_payment_hidden"), [&](const PaymentResult& result) {
        std::cout << "the flow in the hidden window ended with " << describe(result) << "\n";
        inHidden = result;
    });
    auto window = shownWindow();
    std::vector<PaymentStatus> inShown;
    sdk.presentPayment(window.get(), sampleOptions("host_payment_shown"), [&](const PaymentResult& result) {
        std::cout << "the flow in the shown window ended with " << describe(result) << "\n";
        inShown.push_back(result.status());
    });
    QTimer::singleShot(300, window.get(), [&] { window->close(); });
    const bool quit = runWithATimeLimit(app) == 0;
    const bool hiddenRefused = inHidden && inHidden->status() == PaymentStatus::Error && inHidden->error() &&
                               inHidden->error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
    return quit && hiddenRefused && inShown == std::vector{PaymentStatus::ClosedByUser} ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // What it wrote is kept when a host that does not end is killed.
    std::cout << std::unitbuf;
    const std::string host = argc > 1 ? argv[1] : "";
    zelvoSDK::ZelvoSDK sdk;
    int status = 2;
    if (host.empty()) {
        status = refusesASecondFlowAndQuitsOnTheClose(app, sdk);
    } else if (host == "delete") {
        status = deletesTheWindowInTheCompletion(app, sdk);
    } else if (host == "hidden") {
        status = refusesAHiddenWindow(app, sdk);
    } else {
        std::cerr << "unknown host: " << host << "\n";
    }
    std::cout << "SDK " << zelvoSDK::ZelvoSDK::sdkVersion() << " (" << zelvoSDK::ZelvoSDK::buildNumber()
              << "), core " << zelvoSDK::ZelvoSDK::coreVerion() << "; returns " << status << " from main\n";
    return status;
}
