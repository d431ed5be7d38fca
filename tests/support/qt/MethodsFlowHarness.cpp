/*
 * Lets QML drive a payment-methods flow and read back what it did. Construction builds the root
 * harness for a sale and registers fake validation and expiry services. QML then answers the init,
 * acts through the view model and answers removals, while the string lists are rebuilt from the
 * fakes' records on each read.
 */
#include "tests/support/qt/MethodsFlowHarness.h"

#include <QtQml/qqml.h>

#include "tests/mobileSDK_UI/screens/MethodsScreenSupport.h"

namespace zelvo::test {

using namespace mobileSDK_UI;
using namespace mobileSDK_UI::test;

MethodsFlowHarness::MethodsFlowHarness(QObject* parent)
    : QObject(parent), flow_(std::make_unique<RootHarness>(optionsFor(ActionType::Sale))) {
    serviceLocator().add<ValidationService>(std::make_shared<FakeValidationService>());
    serviceLocator().add<CardExpiryFabric>(std::make_shared<FakeExpiryFabric>());
}

// The body runs before flow_ is destroyed, so both locator entries are already null while the root
// harness is torn down.
MethodsFlowHarness::~MethodsFlowHarness() {
    serviceLocator().add<ValidationService>(nullptr);
    serviceLocator().add<CardExpiryFabric>(nullptr);
}

RootViewModelProtocol* MethodsFlowHarness::viewModel() const { return &flow_->viewModel(); }

QStringList MethodsFlowHarness::requests() const {
    QStringList calls;
    for (const auto& call : flow_->factory->calls) calls.append(QString::fromStdString(call));
    return calls;
}

QStringList MethodsFlowHarness::removed() const {
    QStringList ids;
    for (const auto id : flow_->remover->removed) ids.append(QString::number(id));
    return ids;
}

void MethodsFlowHarness::initWithSavedCards() {
    auto visa = account(5);
    visa->cardNumber = "4242 **** **** 4242";
    visa->cardType = CardType::Visa;
    auto mastercard = account(6);
    mastercard->cardNumber = "5555 **** **** 4444";
    mastercard->cardType = CardType::Mastercard;
    flow_->initWith({acceptingCardMethod()}, {visa, mastercard});
}

void MethodsFlowHarness::answerRemoval(bool removed) {
    // Answers go to the newest removal stream; with none opened yet the call does nothing.
    if (!flow_->remover->streams.empty()) flow_->remover->streams.back()->send(removed);
}

void registerMethodsFlowHarness() { qmlRegisterType<MethodsFlowHarness>("ZelvoTest", 1, 0, "MethodsFlow"); }

}  // namespace zelvo::test
