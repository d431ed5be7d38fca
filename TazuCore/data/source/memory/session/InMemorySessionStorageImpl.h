/*
 * Holds one session's state as nine independent atomic shared pointers. A setter swaps in a new
 * pointer, and a reader that loaded the old one keeps that object alive through its own reference.
 * The atomics guard the pointers only, not what they point to.
 */
#pragma once

#include <atomic>
#include <memory>

#include "TazuCore/data/source/memory/session/SessionStorage.h"

namespace tazu::core {

// The session store in memory: each value in its own atomic reference, so a setter is one
// atomic exchange and a getter one atomic load, without locks taken by the callers.
class InMemorySessionStorageImpl final : public SessionStorage {
public:
    // A default-built atomic shared_ptr holds null, which suits the four single values but not the
    // five collections, whose getters promise an empty object.
    InMemorySessionStorageImpl();

    // Hands out a string of the caller's own instead of a shared pointer.
    std::optional<std::string> getSid() const override;
    // The record is not const, so a change made through this pointer is seen by other holders of
    // the same record.
    std::shared_ptr<PaymentInfo> getPaymentInfo() const override;
    std::shared_ptr<const RecurrentInfo> getRecurrentInfo() const override;
    std::shared_ptr<const Translations> getTranslations() const override;
    std::shared_ptr<const SecureLogos> getSecureLogos() const override;
    std::shared_ptr<const PaymentMethods> getPaymentMethods() const override;
    std::shared_ptr<const SavedAccounts> getSavedAccounts() const override;
    std::shared_ptr<Payment> getPayment() const override;
    std::shared_ptr<const AdditionalFields> getAdditionalFields() const override;

    void setSid(std::string sid) override;
    void setPaymentInfo(std::shared_ptr<PaymentInfo> paymentInfo) override;
    void setRecurrentInfo(std::shared_ptr<const RecurrentInfo> recurrentInfo) override;
    void setTranslations(Translations translations) override;
    void setSecureLogos(SecureLogos secureLogos) override;
    void setPaymentMethods(PaymentMethods paymentMethods) override;
    void setSavedAccounts(SavedAccounts savedAccounts) override;
    void setPayment(std::shared_ptr<Payment> payment) override;
    void setAdditionalFields(AdditionalFields additionalFields) override;

    // Nine separate atomics cannot be reset in one step, so a concurrent reader may meet some old
    // values and some cleared ones.
    void clear() override;

private:
    // The id sits behind a pointer because std::atomic accepts only trivially copyable types or
    // the shared_ptr specialisation, and std::string is neither.
    std::atomic<std::shared_ptr<const std::string>> sid_;
    std::atomic<std::shared_ptr<PaymentInfo>> paymentInfo_;
    std::atomic<std::shared_ptr<const RecurrentInfo>> recurrentInfo_;
    std::atomic<std::shared_ptr<const Translations>> translations_;
    std::atomic<std::shared_ptr<const SecureLogos>> secureLogos_;
    std::atomic<std::shared_ptr<const PaymentMethods>> paymentMethods_;
    std::atomic<std::shared_ptr<const SavedAccounts>> savedAccounts_;
    std::atomic<std::shared_ptr<Payment>> payment_;
    std::atomic<std::shared_ptr<const AdditionalFields>> additionalFields_;
};

}  // namespace tazu::core
