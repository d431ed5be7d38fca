#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"

namespace mobileSDK_UI::test {
class RootHarness;
}

namespace zelvo::test {

// A flow for Qt Quick tests of the payment-methods screen: a root view model over contract fakes
// with card checks that accept Visa, Mastercard and Amex; QML reads which requests were made and
// which cards were removed. Registered as MethodsFlow in the module "ZelvoTest".
class MethodsFlowHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(mobileSDK_UI::RootViewModelProtocol* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(QStringList requests READ requests)
    Q_PROPERTY(QStringList removed READ removed)

public:
    explicit MethodsFlowHarness(QObject* parent = nullptr);
    ~MethodsFlowHarness() override;

    mobileSDK_UI::RootViewModelProtocol* viewModel() const;
    QStringList requests() const;
    // The ids of the cards asked to be removed, in decimal.
    QStringList removed() const;

    // The init answer: saved cards 5 and 6, then the card method.
    Q_INVOKABLE void initWithSavedCards();
    // The provider's answer to the last removal.
    Q_INVOKABLE void answerRemoval(bool removed);

private:
    std::unique_ptr<mobileSDK_UI::test::RootHarness> flow_;
};

void registerMethodsFlowHarness();

}  // namespace zelvo::test
