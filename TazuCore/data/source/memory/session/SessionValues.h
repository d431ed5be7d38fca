#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

class CustomerFieldValue;
class LinkMessage;
class Payment;
class PaymentInfo;
class PaymentMethod;
struct RecurrentInfo;
class SavedAccount;

// The nine values of one session's state and their operations, shared by the storage and the
// repository over it: what the last "/init" answer said, what the merchant asked for and the
// latest known payment. Nothing is persisted.
//
// Every value is replaced as a whole and may be read from any thread at any time; nothing makes
// several values change together. Collections come back as shared, read-only objects (never
// copied), so a reader keeps the one it got even while a writer replaces it.
class SessionValues {
public:
    // A server text, or a text with links.
    using TranslationValue = std::variant<std::string, std::shared_ptr<const LinkMessage>>;
    // Looked up by key only; the order of the texts is never shown.
    using Translations = std::unordered_map<std::string, TranslationValue>;
    // Logo key to image address, in the answer's order.
    using SecureLogos = OrderedMap<std::string, std::string>;
    using PaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>;
    using SavedAccounts = std::vector<std::shared_ptr<const SavedAccount>>;
    using AdditionalFields = std::vector<std::shared_ptr<const CustomerFieldValue>>;

    virtual ~SessionValues() = default;

    // Getters answer the current value: null/absent for the four single values until they are
    // set, and an empty collection (never null) for the five collections.
    virtual std::optional<std::string> getSid() const = 0;
    virtual std::shared_ptr<PaymentInfo> getPaymentInfo() const = 0;
    virtual std::shared_ptr<const RecurrentInfo> getRecurrentInfo() const = 0;
    virtual std::shared_ptr<const Translations> getTranslations() const = 0;
    virtual std::shared_ptr<const SecureLogos> getSecureLogos() const = 0;
    virtual std::shared_ptr<const PaymentMethods> getPaymentMethods() const = 0;
    virtual std::shared_ptr<const SavedAccounts> getSavedAccounts() const = 0;
    virtual std::shared_ptr<Payment> getPayment() const = 0;
    virtual std::shared_ptr<const AdditionalFields> getAdditionalFields() const = 0;

    // Setters replace one value. They take present values: a null record is ignored, since the
    // only way back to an empty store is clear().
    virtual void setSid(std::string sid) = 0;
    virtual void setPaymentInfo(std::shared_ptr<PaymentInfo> paymentInfo) = 0;
    virtual void setRecurrentInfo(std::shared_ptr<const RecurrentInfo> recurrentInfo) = 0;
    virtual void setTranslations(Translations translations) = 0;
    virtual void setSecureLogos(SecureLogos secureLogos) = 0;
    virtual void setPaymentMethods(PaymentMethods paymentMethods) = 0;
    virtual void setSavedAccounts(SavedAccounts savedAccounts) = 0;
    virtual void setPayment(std::shared_ptr<Payment> payment) = 0;
    virtual void setAdditionalFields(AdditionalFields additionalFields) = 0;

    // Back to the state of a fresh store.
    virtual void clear() = 0;
};

}  // namespace tazu::core
