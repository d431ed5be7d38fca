// Presents a payment over a window through the installed SDK, with Qt's default of quitting when
// the last window closes. A second flow asked for while the first is shown is refused through
// its own completion; the customer then closes the window, which ends the first flow (its
// completion comes before the application quits on that close). A flow in a new window then
// starts as usual, and ends when that window closes too.
#include <iostream>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <zelvoSDK/ZelvoSDK.h>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    auto window = shownWindow();

    zelvoSDK::ZelvoSDK sdk;
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "host_payment_1", 1000, "USD");
    options->setMockModeType(zelvoSDK::MockModeType::FullSuccessFlow);
    options->setSignature("signature of " + options->paramsForSignature());
    options->setRecurrentInfo(std::make_shared<zelvoSDK::RecurrentInfo>(zelvoSDK::RecurrentType::R));
    options->setAdditionalFields(zelvoSDK::PaymentOptions::AdditionalFields{
        std::make_shared<zelvoSDK::AdditionalField>(zelvoSDK::AdditionalField::custom("loyalty", "42"))});
    if (auto refusal = options->checkBeforeFlow()) {
        std::cerr << "options refused: " << refusal->message() << "\n";
        return 1;
    }

    std::vector<zelvoSDK::PaymentStatus> first;
    bool refused = false;
    sdk.presentPayment(window.get(), options, [&](const zelvoSDK::PaymentResult& result) {
        std::cout << "first flow ended with " << static_cast<int>(result.status()) << "\n";
        first.push_back(result.status());
    });
    sdk.presentPayment(window.get(), options, [&](const zelvoSDK::PaymentResult& result) {
        refused = result.status() == zelvoSDK::PaymentStatus::Error && result.error() &&
                  result.error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
        std::cout << "second flow: " << (result.error() ? result.error()->message() : "no error") << "\n";
        window->close();
    });
    const bool quitOnTheClose = runWithATimeLimit(app) == 0;
    std::cout << "the application " << (quitOnTheClose ? "quit on the window's close" : "did not quit") << "\n";
    const bool firstClosedByUser = first == std::vector{zelvoSDK::PaymentStatus::ClosedByUser};

    auto next = shownWindow();
    std::vector<zelvoSDK::PaymentStatus> later;
    sdk.presentPayment(next.get(), options, [&](const zelvoSDK::PaymentResult& result) {
        std::cout << "flow in a new window ended with " << static_cast<int>(result.status()) << "\n";
        later.push_back(result.status());
    });
    QTimer::singleShot(300, next.get(), [&] { next->close(); });
    const bool quitAgain = runWithATimeLimit(app) == 0;
    const bool laterClosedByUser = later == std::vector{zelvoSDK::PaymentStatus::ClosedByUser};

    std::cout << "SDK " << zelvoSDK::ZelvoSDK::sdkVersion() << " (" << zelvoSDK::ZelvoSDK::buildNumber()
              << "), core " << zelvoSDK::ZelvoSDK::coreVerion() << "\n";
    return refused && quitOnTheClose && firstClosedByUser && quitAgain && laterClosedByUser ? 0 : 1;
}
