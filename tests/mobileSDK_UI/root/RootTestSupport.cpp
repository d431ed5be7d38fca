/*
 * Wires a RootViewModel to the fakes and gives tests short ways to drive it. The harness registers
 * the fakes in the service locator, then builds the view model, and takes both down in the reverse
 * order. Finish reasons come back as text and state changes as a count, so tests compare simple
 * values. The free functions at the end build methods, cards and fields.
 */
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

#include <QObject>
#include <type_traits>

namespace mobileSDK_UI::test {
namespace {

// Keeps three cases apart: "null" for no payment, "-" for a payment without a method code, and
// otherwise the code itself.
std::string paymentText(const std::shared_ptr<const Payment>& payment) {
    if (!payment) return "null";
    return payment->method().value_or("-");
}

}  // namespace

std::string describe(const PaymentFlowFinishedReason& reason) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, PaymentFlowFinishedReason::WithError>) {
                return "withError(" + std::string(rawValue(value.error.code())) + "," + value.error.message() + ")";
            } else if constexpr (std::is_same_v<Case, PaymentFlowFinishedReason::Success>) {
                return "success(" + paymentText(value.payment) + ")";
            } else if constexpr (std::is_same_v<Case, PaymentFlowFinishedReason::Decline>) {
                return "decline(" + paymentText(value.payment) + ")";
            } else {
                return "byUser";
            }
        },
        reason.value);
}

RootHarness::RootHarness(std::shared_ptr<Options> opts) : RootHarness(std::move(opts), Services{true, true, true}) {}

RootHarness::RootHarness(std::shared_ptr<Options> opts, Services services) : options(std::move(opts)) {
    auto& locator = serviceLocator();
    // A service switched off is registered as null, so a test can run the flow without it. All
    // registrations come before the view model is built, so that it can find them from its
    // constructor on.
    locator.add<PayInteractor>(services.payInteractor ? interactor : nullptr);
    locator.add<PayRequestFactory>(services.factory ? factory : nullptr);
    locator.add<CardRemoveInteractor>(services.remover ? remover : nullptr);
    locator.add<PageEngine>(pageEngine);
    installApplePayService(wallet);
    viewModel_ = std::make_unique<RootViewModel>(options, init->publisher(), [this](const PaymentFlowFinishedReason& reason) {
        finishes.push_back(describe(reason));
        // The pointer is still null while the constructor runs and again during reset(), so a
        // finish reported at either moment counts as "no alert" instead of dereferencing null.
        alertShownAtFinish.push_back(viewModel_ && viewModel_->state().alertModel.has_value());
    });
    // Connected after construction, so changes signalled by the constructor itself are not
    // counted.
    QObject::connect(viewModel_.get(), &RootViewModelProtocol::stateChanged, [this] { ++writes_; });
}

RootHarness::~RootHarness() {
    // The view model goes first, while the services and the members its callbacks write to still
    // exist. Afterwards the locator, which is not owned by the harness, gets null for each service
    // so that it does not hold on to these fakes.
    viewModel_.reset();
    auto& locator = serviceLocator();
    locator.add<PayInteractor>(nullptr);
    locator.add<PayRequestFactory>(nullptr);
    locator.add<CardRemoveInteractor>(nullptr);
    locator.add<PageEngine>(nullptr);
    installApplePayService(nullptr);
}

void RootHarness::initWith(std::vector<std::shared_ptr<const PaymentMethod>> methods,
                           std::vector<std::shared_ptr<const SavedAccount>> accounts) {
    init->send(InitEvent{InitEvent::OnInitReceived{std::move(methods), std::move(accounts)}});
}

// Needs at least one earlier execute() on the interactor, since back() on an empty vector is
// undefined behaviour.
void RootHarness::payEvent(PayEvent::Case event) { interactor->streams.back()->send(PayEvent{std::move(event)}); }

bool RootHarness::press(int index) {
    if (!viewModel_->alertShown()) return false;
    viewModel_->pressAlertButton(index);
    return true;
}

std::shared_ptr<Method> cardMethod(std::string code) { return method(std::move(code), PaymentMethodType::Card); }

std::shared_ptr<Method> method(std::string code, PaymentMethodType type, std::optional<std::string> name) {
    return std::make_shared<Method>(std::move(code), type, std::move(name));
}

std::shared_ptr<StoredCard> account(std::int64_t id) { return std::make_shared<StoredCard>(id); }

// Groups come out in the order visible, hidden, tokenize, each numbered from 0: fields(1, 2, 1)
// gives visible0, hidden0, hidden1, tokenize0. The tokenize fields are not hidden.
std::vector<std::shared_ptr<const CustomerField>> fields(int visible, int hidden, int tokenize) {
    std::vector<std::shared_ptr<const CustomerField>> made;
    for (int i = 0; i < visible; ++i) made.push_back(std::make_shared<Field>("visible" + std::to_string(i)));
    for (int i = 0; i < hidden; ++i) made.push_back(std::make_shared<Field>("hidden" + std::to_string(i), true));
    for (int i = 0; i < tokenize; ++i) made.push_back(std::make_shared<Field>("tokenize" + std::to_string(i), false, true));
    return made;
}

}  // namespace mobileSDK_UI::test
