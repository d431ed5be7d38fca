#include "DemoController.h"

#include <cmath>
#include <string>

#include <QDateTime>

#include <QQuickWindow>

#include <zelvoSDK/ZelvoSDK.h>

namespace {

QString describe(const zelvoSDK::PaymentResult& result) {
    QString text;
    switch (result.status()) {
        case zelvoSDK::PaymentStatus::Success: text = QStringLiteral("success"); break;
        case zelvoSDK::PaymentStatus::Decline: text = QStringLiteral("decline"); break;
        case zelvoSDK::PaymentStatus::ClosedByUser: text = QStringLiteral("closed by the customer"); break;
        case zelvoSDK::PaymentStatus::Error: text = QStringLiteral("error"); break;
    }
    text += QStringLiteral(" (status %1)").arg(static_cast<int>(result.status()));
    if (const auto& error = result.error()) {
        text += QStringLiteral(": %1, %2").arg(QString::fromUtf8(error->codeString().data(),
                                                                  static_cast<qsizetype>(error->codeString().size())),
                                              QString::fromStdString(error->message()));
    }
    if (const auto& payment = result.payment(); payment && payment->id) {
        text += QStringLiteral(", payment %1").arg(QString::fromStdString(*payment->id));
    }
    return text;
}

}  // namespace

DemoController::DemoController(QObject* parent) : QObject(parent) {}

DemoController::~DemoController() = default;

void DemoController::pay(const QString& amount, const QString& currency, int action, int mode,
                         const QString& apiHost) {
    bool ok = false;
    const double major = amount.toDouble(&ok);
    if (!ok || major <= 0 || !window_) {
        lastResult_ = QStringLiteral("enter an amount above 0");
        Q_EMIT lastResultChanged();
        return;
    }
    if (mode == Provider) {
        // The WebSocket endpoint lives on the same host in this demo.
        sdk_ = std::make_unique<zelvoSDK::ZelvoSDK>(apiHost.toStdString(), apiHost.toStdString());
    } else if (!sdk_) {
        sdk_ = std::make_unique<zelvoSDK::ZelvoSDK>();
    }
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(
        627, "demo_payment_" + std::to_string(QDateTime::currentSecsSinceEpoch()),
        static_cast<std::int64_t>(std::llround(major * 100)), currency.toStdString());
    options->paymentInfo()->customerId = "demo_customer";
    options->paymentInfo()->paymentDescription = "Demo purchase";
    options->setAction(static_cast<zelvoSDK::ActionType>(action));
    options->setMockModeType(mode == MockSuccess   ? zelvoSDK::MockModeType::FullSuccessFlow
                             : mode == MockDecline ? zelvoSDK::MockModeType::FullDeclineFlow
                                                   : zelvoSDK::MockModeType::Off);
    // A real merchant has its own server sign paramsForSignature(); the mock accepts any text.
    options->setSignature("demo-signature");
    lastResult_ = QStringLiteral("flow shown");
    Q_EMIT lastResultChanged();
    sdk_->presentPayment(window_, options, [this](const zelvoSDK::PaymentResult& result) {
        lastResult_ = describe(result);
        Q_EMIT lastResultChanged();
        Q_EMIT flowEnded();
    });
}
