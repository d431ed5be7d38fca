/*
 * Passes each read and write of the session's values on to one shared storage object. Setters take
 * their argument by value and move it on, while getters return what the storage answers, null
 * included. Nothing is cached here, so a value written through another holder of the same storage
 * is seen by the next read. How a null or an empty value is treated is decided by the storage
 * alone.
 */
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

SessionRepositoryImpl::SessionRepositoryImpl(std::shared_ptr<SessionStorage> storage) : storage_(std::move(storage)) {
    // Tests the member, as the parameter has been moved from. The string literal is always true
    // and only adds its text to the failure message.
    assert(storage_ && "the repository needs the session's storage");
}

std::optional<std::string> SessionRepositoryImpl::getSid() const { return storage_->getSid(); }
std::shared_ptr<PaymentInfo> SessionRepositoryImpl::getPaymentInfo() const { return storage_->getPaymentInfo(); }
std::shared_ptr<const RecurrentInfo> SessionRepositoryImpl::getRecurrentInfo() const {
    return storage_->getRecurrentInfo();
}
std::shared_ptr<const SessionRepository::Translations> SessionRepositoryImpl::getTranslations() const {
    return storage_->getTranslations();
}
std::shared_ptr<const SessionRepository::SecureLogos> SessionRepositoryImpl::getSecureLogos() const {
    return storage_->getSecureLogos();
}
std::shared_ptr<const SessionRepository::PaymentMethods> SessionRepositoryImpl::getPaymentMethods() const {
    return storage_->getPaymentMethods();
}
std::shared_ptr<const SessionRepository::SavedAccounts> SessionRepositoryImpl::getSavedAccounts() const {
    return storage_->getSavedAccounts();
}
std::shared_ptr<Payment> SessionRepositoryImpl::getPayment() const { return storage_->getPayment(); }
std::shared_ptr<const SessionRepository::AdditionalFields> SessionRepositoryImpl::getAdditionalFields() const {
    return storage_->getAdditionalFields();
}

void SessionRepositoryImpl::setSid(std::string sid) { storage_->setSid(std::move(sid)); }
// A null pointer is passed on too; the in-memory storage ignores it and keeps the payment info it
// holds.
void SessionRepositoryImpl::setPaymentInfo(std::shared_ptr<PaymentInfo> paymentInfo) {
    storage_->setPaymentInfo(std::move(paymentInfo));
}
void SessionRepositoryImpl::setRecurrentInfo(std::shared_ptr<const RecurrentInfo> recurrentInfo) {
    storage_->setRecurrentInfo(std::move(recurrentInfo));
}
void SessionRepositoryImpl::setTranslations(Translations translations) {
    storage_->setTranslations(std::move(translations));
}
void SessionRepositoryImpl::setSecureLogos(SecureLogos secureLogos) {
    storage_->setSecureLogos(std::move(secureLogos));
}
void SessionRepositoryImpl::setPaymentMethods(PaymentMethods paymentMethods) {
    storage_->setPaymentMethods(std::move(paymentMethods));
}
void SessionRepositoryImpl::setSavedAccounts(SavedAccounts savedAccounts) {
    storage_->setSavedAccounts(std::move(savedAccounts));
}
void SessionRepositoryImpl::setPayment(std::shared_ptr<Payment> payment) { storage_->setPayment(std::move(payment)); }
void SessionRepositoryImpl::setAdditionalFields(AdditionalFields additionalFields) {
    storage_->setAdditionalFields(std::move(additionalFields));
}

// Resets the storage itself, so other holders of the same storage lose the values as well.
void SessionRepositoryImpl::clear() { storage_->clear(); }

}  // namespace tazu::core
