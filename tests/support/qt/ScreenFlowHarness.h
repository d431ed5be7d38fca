#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"

namespace mobileSDK_UI::test {
class FakeRoot;
}

namespace zelvo::test {

// A root that holds a state a Qt Quick test picks and writes down every intent a screen sends,
// for testing one screen at a time. Registered as ScreenFlow in the module "ZelvoTest".
class ScreenFlowHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(mobileSDK_UI::RootViewModelProtocol* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(QStringList intents READ intents)

public:
    explicit ScreenFlowHarness(QObject* parent = nullptr);
    ~ScreenFlowHarness() override;

    mobileSDK_UI::RootViewModelProtocol* viewModel() const;
    QStringList intents() const;

    // A card payment that ended; `declined` with or without a retry.
    Q_INVOKABLE void finishPayment(bool declined, bool tryAgain);
    // An issuer page of type 1 to 3 (THREE_DS_1, frictionless, challenge), 0 for none.
    Q_INVOKABLE void showThreeDSecurePage(int type);
    Q_INVOKABLE void showPaymentPage(const QString& paymentUrl);
    Q_INVOKABLE void setTryAgain(bool tryAgain);
    // Customer fields "city" and "zip", both required.
    Q_INVOKABLE void askForCustomerFields(bool withOpenRow);
    // That many required clarification fields, named "answer1"...
    Q_INVOKABLE void askForClarification(int count);
    // A new state that changes nothing a screen shows.
    Q_INVOKABLE void touchState();

private:
    std::unique_ptr<mobileSDK_UI::test::FakeRoot> root_;
};

void registerScreenFlowHarness();

}  // namespace zelvo::test
