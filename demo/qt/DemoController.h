#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "demo/qt/DemoOptions.h"

class QQuickWindow;

namespace zelvoSDK {
class ZelvoSDK;
}

// The demo application's one action: take a payment with the options of its form, over its
// window, and show how the flow ended. The form starts with the options of the command line.
class DemoController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY lastResultChanged)
    Q_PROPERTY(bool flowShown READ flowShown NOTIFY flowShownChanged)
    Q_PROPERTY(QString amount READ amount CONSTANT)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(int action READ action CONSTANT)
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(QString apiHost READ apiHost CONSTANT)
    Q_PROPERTY(bool dark READ dark CONSTANT)

public:
    // The modes of the form, in its order.
    enum Mode { MockSuccess = 0, MockDecline = 1, Provider = 2 };

    explicit DemoController(zelvo::demo::DemoOptions options, QObject* parent = nullptr);
    ~DemoController() override;

    void setWindow(QQuickWindow* window) { window_ = window; }
    QString lastResult() const { return lastResult_; }
    bool flowShown() const { return flowShown_; }
    // Whether the last flow ended with the result its options asked for: the mock's scripted one,
    // or against a provider the one of --flow.
    bool lastEndedAsExpected() const { return lastEndedAsExpected_; }

    QString amount() const { return QString::fromStdString(options_.amount); }
    QString currency() const { return QString::fromStdString(options_.currency); }
    // 0 to 3: sale, auth, tokenize, verify.
    int action() const { return static_cast<int>(options_.action) - 1; }
    int mode() const;
    QString apiHost() const { return QString::fromStdString(options_.apiHost); }
    bool dark() const { return options_.dark; }

    // `amount` in major units ("10.00"); `action` 0 to 3 as the form lists them; `apiHost` only
    // for the provider mode.
    Q_INVOKABLE void pay(const QString& amount, const QString& currency, int action, int mode, const QString& apiHost,
                         bool dark);

Q_SIGNALS:
    void lastResultChanged();
    void flowShownChanged();
    void flowEnded();

private:
    void show(const QString& text);

    zelvo::demo::DemoOptions options_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<zelvoSDK::ZelvoSDK> sdk_;
    // The provider host the SDK was made for; empty for the mock.
    std::string sdkHost_;
    QString lastResult_;
    bool flowShown_ = false;
    bool lastEndedAsExpected_ = false;
};
