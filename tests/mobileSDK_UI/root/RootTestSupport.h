#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/root/RootViewModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "tests/mobileSDK_UI/root/RootFakes.h"

namespace mobileSDK_UI::test {

using InitStream = Stream<InitEvent>;

// The finish reason as text: "withError(code,message)", "success(method)", "decline(method)",
// "byUser"; a payment without a method code prints as "-".
std::string describe(const PaymentFlowFinishedReason& reason);

// One flow over fakes registered in the service locator: the init stream, the pay and removal
// streams and the wallet are driven by the test; state writes and finish reasons are counted.
class RootHarness {
public:
    struct Services {
        bool payInteractor = true;
        bool factory = true;
        bool remover = true;
    };

    explicit RootHarness(std::shared_ptr<Options> options = std::make_shared<Options>());
    RootHarness(std::shared_ptr<Options> options, Services services);
    ~RootHarness();

    RootViewModel& viewModel() { return *viewModel_; }
    const RootState& state() const { return viewModel_->state(); }
    SDKScreen screen() const { return currentScreen(viewModel_->state()); }
    void dispatch(RootIntent::Case intent) { viewModel_->dispatch(RootIntent{std::move(intent)}); }
    void dispatch(PaymentMethodsIntent::Case intent) {
        dispatch(RootIntent::PaymentMethodsScreenIntent{PaymentMethodsIntent{std::move(intent)}});
    }
    // Sends the init answer with these methods and saved cards.
    void initWith(std::vector<std::shared_ptr<const PaymentMethod>> methods,
                  std::vector<std::shared_ptr<const SavedAccount>> accounts = {});
    // Sends an event on the newest pay stream.
    void payEvent(PayEvent::Case event);
    // Presses the alert's button by index (as the root view does); false without an alert.
    bool press(int index);
    // Resets the write counter.
    int takeWrites() { return std::exchange(writes_, 0); }

    std::shared_ptr<Options> options;
    std::shared_ptr<InitStream> init = InitStream::create();
    std::shared_ptr<Interactor> interactor = std::make_shared<Interactor>();
    std::shared_ptr<Factory> factory = std::make_shared<Factory>();
    std::shared_ptr<Remover> remover = std::make_shared<Remover>();
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Engine> pageEngine = std::make_shared<Engine>();
    std::vector<std::string> finishes;
    // Whether an alert was in the state when each finish reason arrived.
    std::vector<bool> alertShownAtFinish;

private:
    std::unique_ptr<RootViewModel> viewModel_;
    int writes_ = 0;
};

std::shared_ptr<Method> cardMethod(std::string code = "card");
std::shared_ptr<Method> method(std::string code, PaymentMethodType type, std::optional<std::string> name = std::nullopt);
std::shared_ptr<StoredCard> account(std::int64_t id);
std::vector<std::shared_ptr<const CustomerField>> fields(int visible, int hidden = 0, int tokenize = 0);

}  // namespace mobileSDK_UI::test
