#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/Cancellable.h"

namespace tazu::core {

class CommonInjector;
class InitInteractor;
class CardRemoveInteractor;
class PayInteractor;
class PaymentRestoreInteractor;
class ErrorEventInteractor;
class Payment;
class PaymentInfo;
class PaymentMethod;
class SavedAccount;
class StringResourceManager;
class SecureLogoResourceManager;
class Json;

// The session's metadata: the version of the core.
struct TAZUCoreMetadata {
    std::string version;
};

// One payment flow of the host. It builds the per-session container from its configuration,
// takes the flow's use cases out of it once and hands them to the host. Everything it holds lives
// exactly as long as the session; nothing is persisted. Destroying the session stops every use
// case, and from then on none of its work on the worker pool reaches the host's main loop: the
// host destroys the session before that loop, and may destroy the loop at once. The exception is
// a REST call still on the wire for a use case that runs on the loop (init, pay, card removal):
// its transfer ends on its own and hands its end to the loop.
class TAZUCoreSession final : public Cancellable {
public:
    using PaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>;
    using SavedAccounts = std::vector<std::shared_ptr<const SavedAccount>>;

    explicit TAZUCoreSession(std::shared_ptr<const TAZUCoreSessionConfig> config);
    ~TAZUCoreSession() override;
    TAZUCoreSession(const TAZUCoreSession&) = delete;
    TAZUCoreSession& operator=(const TAZUCoreSession&) = delete;

    // The same object on every call.
    std::shared_ptr<InitInteractor> getInitInteractor() const { return initInteractor_; }
    std::shared_ptr<CardRemoveInteractor> getCardRemoveInteractor() const { return cardRemoveInteractor_; }
    std::shared_ptr<PayInteractor> getPayInteractor() const { return payInteractor_; }
    std::shared_ptr<ErrorEventInteractor> getErrorEventInteractor() const { return errorEventInteractor_; }

    // Read from the session store on every call.
    std::shared_ptr<Payment> getCurrentPayment() const;
    std::shared_ptr<PaymentInfo> getPaymentInfo() const;
    PaymentMethods getPaymentMethods() const;
    SavedAccounts getSavedAccounts() const;

    std::shared_ptr<StringResourceManager> getStringResourceManager() const;
    std::shared_ptr<SecureLogoResourceManager> getSecureLogoResourceManager() const;
    std::shared_ptr<const Json> getSerializer() const;

    // Stops every running use case except the error event, and empties the session store. The
    // session stays usable afterwards.
    void cancel() override;

    // Made once per process.
    static const TAZUCoreMetadata& metadata();

    // The container, for hosts and tests that look deeper.
    CommonInjector& container() const { return *container_; }

private:
    std::unique_ptr<CommonInjector> container_;
    std::shared_ptr<InitInteractor> initInteractor_;
    std::shared_ptr<CardRemoveInteractor> cardRemoveInteractor_;
    std::shared_ptr<PayInteractor> payInteractor_;
    std::shared_ptr<PaymentRestoreInteractor> paymentRestoreInteractor_;
    std::shared_ptr<ErrorEventInteractor> errorEventInteractor_;
};

}  // namespace tazu::core
