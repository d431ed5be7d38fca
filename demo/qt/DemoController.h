#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QQuickWindow;

namespace zelvoSDK {
class ZelvoSDK;
}

// The demo application's one action: take a payment with the options of its form, over its
// window, and show how the flow ended.
class DemoController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY lastResultChanged)

public:
    // The modes of the form, in its order.
    enum Mode { MockSuccess = 0, MockDecline = 1, Provider = 2 };

    explicit DemoController(QObject* parent = nullptr);
    ~DemoController() override;

    void setWindow(QQuickWindow* window) { window_ = window; }
    QString lastResult() const { return lastResult_; }

    // `amount` in major units ("10.00"); `action` 1 to 4 (sale, auth, tokenize, verify);
    // `apiHost` only for the provider mode.
    Q_INVOKABLE void pay(const QString& amount, const QString& currency, int action, int mode, const QString& apiHost);

Q_SIGNALS:
    void lastResultChanged();
    void flowEnded();

private:
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<zelvoSDK::ZelvoSDK> sdk_;
    QString lastResult_;
};
