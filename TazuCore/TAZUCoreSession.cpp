#include "TazuCore/TAZUCoreSession.h"

#include "TazuCore/BuildKonfig.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/di/CommonInjector.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractor.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractor.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core {

TAZUCoreSession::TAZUCoreSession(std::shared_ptr<const TAZUCoreSessionConfig> config)
    : container_(std::make_unique<CommonInjector>(std::move(config), ApiVersion::V2)) {
    initInteractor_ = container_->initInteractor();
    cardRemoveInteractor_ = container_->cardRemoveInteractor();
    payInteractor_ = container_->payInteractor();
    paymentRestoreInteractor_ = container_->paymentRestoreInteractor();
    errorEventInteractor_ = container_->errorEventInteractor();
}

TAZUCoreSession::~TAZUCoreSession() {
    // Nothing may call back into a host that is letting the session go, and nothing may touch
    // its main loop afterwards: the host may destroy the loop right after the session. Work
    // still winding down on the worker pool then ends there, as cancelled.
    cancel();
    container_->closeMainLoop();
}

std::shared_ptr<Payment> TAZUCoreSession::getCurrentPayment() const {
    return container_->sessionRepository()->getPayment();
}

std::shared_ptr<PaymentInfo> TAZUCoreSession::getPaymentInfo() const {
    return container_->sessionRepository()->getPaymentInfo();
}

TAZUCoreSession::PaymentMethods TAZUCoreSession::getPaymentMethods() const {
    auto methods = container_->sessionRepository()->getPaymentMethods();
    return methods ? PaymentMethods(methods->begin(), methods->end()) : PaymentMethods{};
}

TAZUCoreSession::SavedAccounts TAZUCoreSession::getSavedAccounts() const {
    auto accounts = container_->sessionRepository()->getSavedAccounts();
    return accounts ? SavedAccounts(accounts->begin(), accounts->end()) : SavedAccounts{};
}

std::shared_ptr<StringResourceManager> TAZUCoreSession::getStringResourceManager() const {
    return container_->stringResourceManager();
}

std::shared_ptr<SecureLogoResourceManager> TAZUCoreSession::getSecureLogoResourceManager() const {
    return container_->secureLogoResourceManager();
}

std::shared_ptr<const Json> TAZUCoreSession::getSerializer() const { return container_->json(); }

void TAZUCoreSession::cancel() {
    initInteractor_->cancel();
    cardRemoveInteractor_->cancel();
    // Pay and restore share one status poller; stopping it after each of them is harmless.
    const auto statusInteractor = container_->paymentStatusInteractor();
    payInteractor_->cancel();
    statusInteractor->cancel();
    paymentRestoreInteractor_->cancel();
    statusInteractor->cancel();
    container_->sessionRepository()->clear();
}

const TAZUCoreMetadata& TAZUCoreSession::metadata() {
    static const TAZUCoreMetadata instance{std::string(BuildKonfig::coreVersion)};
    return instance;
}

}  // namespace tazu::core
