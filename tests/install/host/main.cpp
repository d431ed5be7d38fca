// Presents a payment over a window through the installed SDK. A second flow asked for while
// the first is shown is refused through its own completion; the host then quits.
#include <iostream>
#include <memory>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <zelvoSDK/ZelvoSDK.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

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

    int exitCode = 1;
    sdk.presentPayment(&window, options, [](const zelvoSDK::PaymentResult& result) {
        std::cout << "first flow ended with " << static_cast<int>(result.status()) << "\n";
    });
    sdk.presentPayment(&window, options, [&](const zelvoSDK::PaymentResult& result) {
        const bool refused = result.status() == zelvoSDK::PaymentStatus::Error && result.error() &&
                             result.error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
        std::cout << "second flow: " << (result.error() ? result.error()->message() : "no error") << "\n";
        exitCode = refused ? 0 : 1;
        app.quit();
    });
    QTimer::singleShot(10'000, &app, [&] { app.exit(1); });
    app.exec();
    std::cout << "SDK " << zelvoSDK::ZelvoSDK::sdkVersion() << " (" << zelvoSDK::ZelvoSDK::buildNumber()
              << "), core " << zelvoSDK::ZelvoSDK::coreVerion() << "\n";
    return exitCode;
}
