/*
 * Gathers the parts of an initialisation reply into one object. The lists and pointers are moved
 * in unchecked, so a null payment or null translations stay null for the reader to handle.
 */
#include "TazuCore/domain/entities/init/InitResponse.h"

#include <utility>

namespace tazu::core {

InitResponse::InitResponse(std::optional<std::string> sid, PaymentMethods paymentMethods,
                           std::shared_ptr<const TranslationMap> translations, SavedAccounts savedAccounts,
                           SecureLogos secureLogos, std::shared_ptr<Payment> payment)
    : sid(std::move(sid)),
      paymentMethods(std::move(paymentMethods)),
      translations(std::move(translations)),
      savedAccounts(std::move(savedAccounts)),
      secureLogos(std::move(secureLogos)),
      payment(std::move(payment)) {}

}  // namespace tazu::core
