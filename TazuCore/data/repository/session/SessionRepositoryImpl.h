/*
 * Declares the session repository as a thin layer over a SessionStorage, which it may share with
 * other holders. Callers depend on the SessionRepository type and need not know how the values are
 * kept. The only member is the pointer to the storage, so two repositories over one storage show
 * the same session.
 */
#pragma once

#include <memory>

#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/data/source/memory/session/SessionStorage.h"

namespace tazu::core {

// Hands every operation to the storage unchanged; the storage is the one state of the session.
class SessionRepositoryImpl final : public SessionRepository {
public:
    // `storage` must not be null.
    explicit SessionRepositoryImpl(std::shared_ptr<SessionStorage> storage);

    std::optional<std::string> getSid() const override;
    // The record is not const, so a change made through this pointer reaches the others who hold
    // the same object.
    std::shared_ptr<PaymentInfo> getPaymentInfo() const override;
    std::shared_ptr<const RecurrentInfo> getRecurrentInfo() const override;
    // Collections come back as const: to change one, pass a whole new collection to its setter.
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

    void clear() override;

private:
    std::shared_ptr<SessionStorage> storage_;
};

}  // namespace tazu::core
