/*
 * Keeps the session's values in memory, one slot for each, holding a shared pointer. Getters load
 * the pointer and setters replace it as a whole, so a reader keeps the object it was given while a
 * newer one takes its place. Collections are put into new const objects on each write, whereas the
 * payment and the payment info are stored as the caller's own objects. The constructor and clear()
 * bring the slots to the same starting state.
 */
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"

#include <utility>

namespace tazu::core {
namespace {

// Moves the value into a fresh const object, so a collection that was handed out earlier never
// changes under its reader.
template <typename T>
std::shared_ptr<const T> shared(T value) {
    return std::make_shared<const T>(std::move(value));
}

// A null record is not a value: the slot keeps what it holds.
template <typename Slot, typename Ptr>
void storePresent(Slot& slot, Ptr value) {
    // With a payment stored, setPayment(nullptr) leaves that payment in place; clear() is the way
    // to empty the slot.
    if (value) slot.exchange(std::move(value));
}

}  // namespace

// Without this the collection slots would not start with the empty collections that clear() puts
// in them.
InMemorySessionStorageImpl::InMemorySessionStorageImpl() { clear(); }

std::optional<std::string> InMemorySessionStorageImpl::getSid() const {
    // Loaded once, so the test and the copy below use the same string even if the slot is replaced
    // in between.
    auto sid = sid_.load();
    if (!sid) return std::nullopt;
    return *sid;
}

std::shared_ptr<PaymentInfo> InMemorySessionStorageImpl::getPaymentInfo() const { return paymentInfo_.load(); }

std::shared_ptr<const RecurrentInfo> InMemorySessionStorageImpl::getRecurrentInfo() const {
    return recurrentInfo_.load();
}

std::shared_ptr<const SessionStorage::Translations> InMemorySessionStorageImpl::getTranslations() const {
    return translations_.load();
}

std::shared_ptr<const SessionStorage::SecureLogos> InMemorySessionStorageImpl::getSecureLogos() const {
    return secureLogos_.load();
}

std::shared_ptr<const SessionStorage::PaymentMethods> InMemorySessionStorageImpl::getPaymentMethods() const {
    return paymentMethods_.load();
}

std::shared_ptr<const SessionStorage::SavedAccounts> InMemorySessionStorageImpl::getSavedAccounts() const {
    return savedAccounts_.load();
}

std::shared_ptr<Payment> InMemorySessionStorageImpl::getPayment() const { return payment_.load(); }

std::shared_ptr<const SessionStorage::AdditionalFields> InMemorySessionStorageImpl::getAdditionalFields() const {
    return additionalFields_.load();
}

// Any string counts as a value here, an empty one included; only clear() makes the id absent
// again.
void InMemorySessionStorageImpl::setSid(std::string sid) { sid_.exchange(shared(std::move(sid))); }

void InMemorySessionStorageImpl::setPaymentInfo(std::shared_ptr<PaymentInfo> paymentInfo) {
    storePresent(paymentInfo_, std::move(paymentInfo));
}

void InMemorySessionStorageImpl::setRecurrentInfo(std::shared_ptr<const RecurrentInfo> recurrentInfo) {
    storePresent(recurrentInfo_, std::move(recurrentInfo));
}

void InMemorySessionStorageImpl::setTranslations(Translations translations) {
    translations_.exchange(shared(std::move(translations)));
}

void InMemorySessionStorageImpl::setSecureLogos(SecureLogos secureLogos) {
    secureLogos_.exchange(shared(std::move(secureLogos)));
}

void InMemorySessionStorageImpl::setPaymentMethods(PaymentMethods paymentMethods) {
    paymentMethods_.exchange(shared(std::move(paymentMethods)));
}

void InMemorySessionStorageImpl::setSavedAccounts(SavedAccounts savedAccounts) {
    savedAccounts_.exchange(shared(std::move(savedAccounts)));
}

void InMemorySessionStorageImpl::setPayment(std::shared_ptr<Payment> payment) {
    storePresent(payment_, std::move(payment));
}

void InMemorySessionStorageImpl::setAdditionalFields(AdditionalFields additionalFields) {
    additionalFields_.exchange(shared(std::move(additionalFields)));
}

// Single records go back to null, but collections go back to empty objects. Pointers handed out
// before stay valid and keep the old content.
void InMemorySessionStorageImpl::clear() {
    sid_.store(nullptr);
    paymentInfo_.store(nullptr);
    recurrentInfo_.store(nullptr);
    translations_.store(shared(Translations{}));
    secureLogos_.store(shared(SecureLogos{}));
    paymentMethods_.store(shared(PaymentMethods{}));
    savedAccounts_.store(shared(SavedAccounts{}));
    additionalFields_.store(shared(AdditionalFields{}));
    payment_.store(nullptr);
}

}  // namespace tazu::core
