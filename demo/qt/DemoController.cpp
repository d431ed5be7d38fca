/*
 * Takes the form's values, turns them into one SDK payment and reports its end as a line of text.
 * Input is checked first, and a refused amount or a missing host only changes the result text.
 * After that the SDK session is reused or replaced, the payment options are filled in, and the
 * flow is presented with a callback that records the outcome. The window must be set before the
 * first payment, since without it a request is dropped silently.
 */
#include "DemoController.h"

#include <string>
#include <variant>

#include <QDateTime>
#include <QFile>
#include <QQuickWindow>

#include <zelvoSDK/ZelvoSDK.h>

namespace {

using zelvo::demo::DemoOptions;

QString describe(const zelvoSDK::PaymentResult& result) {
    QString text;
    switch (result.status()) {
        case zelvoSDK::PaymentStatus::Success: text = QStringLiteral("success"); break;
        case zelvoSDK::PaymentStatus::Decline: text = QStringLiteral("decline"); break;
        case zelvoSDK::PaymentStatus::ClosedByUser: text = QStringLiteral("closed by the customer"); break;
        case zelvoSDK::PaymentStatus::Error: text = QStringLiteral("error"); break;
    }
    // Added after the switch, so a status without a case would still show its number.
    text += QStringLiteral(" (status %1)").arg(static_cast<int>(result.status()));
    if (const auto& error = result.error()) {
        // Both values go into one arg call, so a "%1" inside the error code or message is not
        // taken for a placeholder.
        text += QStringLiteral(": %1, %2").arg(QString::fromUtf8(error->codeString().data(),
                                                                  static_cast<qsizetype>(error->codeString().size())),
                                              QString::fromStdString(error->message()));
    }
    if (const auto& payment = result.payment(); payment && payment->id) {
        text += QStringLiteral(", payment %1").arg(QString::fromStdString(*payment->id));
    }
    return text;
}

// The made-up shop's logo, shown on the SDK's amount card.
std::shared_ptr<const zelvoSDK::Image> shopLogo() {
    QFile file(QStringLiteral(":/demo/shop-logo.svg"));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = file.readAll();
    return std::make_shared<const zelvoSDK::Image>(zelvoSDK::Image{{bytes.begin(), bytes.end()}, "Fennel & Fig"});
}

}  // namespace

DemoController::DemoController(DemoOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

// Defined here because the header only forward-declares ZelvoSDK, and the unique_ptr needs the
// complete type to delete it.
DemoController::~DemoController() = default;

int DemoController::mode() const {
    // A host given in the options wins over the flow: with a host and Flow::Decline the mode is
    // still Provider.
    if (!options_.apiHost.empty()) return Provider;
    return options_.flow == DemoOptions::Flow::Decline ? MockDecline : MockSuccess;
}

void DemoController::show(const QString& text) {
    lastResult_ = text;
    Q_EMIT lastResultChanged();
}

void DemoController::pay(const QString& amount, const QString& currency, int action, int mode, const QString& apiHost,
                         bool dark) {
    // One flow at a time: a second request returns here and leaves the "paying…" text alone.
    if (flowShown_ || !window_) return;
    const std::string currencyCode = currency.trimmed().toUpper().toStdString();
    const auto minor = zelvo::demo::minorUnitsOf(amount.trimmed().toStdString(), currencyCode);
    if (const auto* message = std::get_if<std::string>(&minor)) {
        show(QString::fromStdString(*message));
        return;
    }
    // The mock modes ignore a typed host, so an empty string here means a mock session. Going from
    // MockSuccess to MockDecline therefore keeps the session, while going to a provider replaces
    // it.
    const std::string host = mode == Provider ? apiHost.trimmed().toStdString() : std::string();
    if (mode == Provider && host.empty()) {
        show(QStringLiteral("enter the provider's API host"));
        return;
    }
    // A session talks to one provider for its life; the mock needs none.
    if (!sdk_ || host != sdkHost_) {
        // The WebSocket endpoint lives on the same host in this demo.
        sdk_ = host.empty() ? std::make_unique<zelvoSDK::ZelvoSDK>() : std::make_unique<zelvoSDK::ZelvoSDK>(host, host);
        sdkHost_ = host;
    }
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(
        627, "demo_payment_" + std::to_string(QDateTime::currentSecsSinceEpoch()), std::get<std::int64_t>(minor),
        currencyCode);
    options->paymentInfo()->customerId = "demo_customer";
    options->paymentInfo()->paymentDescription = "Demo purchase";
    // The form counts actions from 0 and the SDK's enum from 1, so action 0 becomes 1; action()
    // subtracts the same 1.
    options->setAction(static_cast<zelvoSDK::ActionType>(action + 1));
    options->setMockModeType(mode == MockSuccess   ? zelvoSDK::MockModeType::FullSuccessFlow
                             : mode == MockDecline ? zelvoSDK::MockModeType::FullDeclineFlow
                                                   : zelvoSDK::MockModeType::Off);
    options->setIsDarkThemeOn(dark);
    options->setLogoImage(shopLogo());
    // A real merchant has its own server sign paramsForSignature(); the mock accepts any text.
    options->setSignature("demo-signature");
    const auto expected = mode == MockDecline || (mode == Provider && options_.flow == DemoOptions::Flow::Decline)
                              ? zelvoSDK::PaymentStatus::Decline
                              : zelvoSDK::PaymentStatus::Success;
    // Raised before presenting, so a callback that ran at once would not have its false
    // overwritten.
    flowShown_ = true;
    Q_EMIT flowShownChanged();
    show(QStringLiteral("paying…"));
    sdk_->presentPayment(window_, options, [this, expected](const zelvoSDK::PaymentResult& result) {
        // Stored before any signal, with flowEnded last, so its listeners find the outcome, the
        // flag and the result text all up to date.
        lastEndedAsExpected_ = result.status() == expected;
        flowShown_ = false;
        Q_EMIT flowShownChanged();
        show(describe(result));
        Q_EMIT flowEnded();
    });
}
