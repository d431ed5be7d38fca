#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"
#include "TazuCore/domain/entities/init/translation/TranslationValue.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// The "/init" answer as the core keeps it: the session id, the methods offered to the customer,
// the server texts, the saved cards, the security logos and an existing payment.
class InitResponse {
public:
    using PaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>;
    using SavedAccounts = std::vector<std::shared_ptr<const SavedAccount>>;
    using SecureLogos = OrderedMap<std::string, std::string>;

    InitResponse(std::optional<std::string> sid, PaymentMethods paymentMethods,
                 std::shared_ptr<const TranslationMap> translations, SavedAccounts savedAccounts,
                 SecureLogos secureLogos, std::shared_ptr<Payment> payment);

    const std::optional<std::string> sid;
    const PaymentMethods paymentMethods;
    // Null when the answer had no translations; shared, never changed.
    const std::shared_ptr<const TranslationMap> translations;
    const SavedAccounts savedAccounts;
    // Logo name to logo address.
    const SecureLogos secureLogos;
    // Present when a payment already exists for the payment id.
    const std::shared_ptr<Payment> payment;
};

}  // namespace tazu::core
