/*
 * Builds the immutable record of one payment method; the constructor stores its arguments as given
 * and derives nothing from them.
 */
#include "TazuCore/domain/entities/init/PaymentMethod.h"

#include <utility>

namespace tazu::core {

// Arguments come by value and are moved into const members, so passing temporaries avoids deep
// copies. Neighbours of one type, such as `paymentUrl` and `iconUrl`, are told apart by position
// alone: swapping them still compiles.
PaymentMethod::PaymentMethod(bool walletModeAsk, WalletSaveMode walletSaveMode, std::string code,
                             std::optional<std::string> name, Translations translations, bool isVatInfo,
                             std::optional<std::string> paymentUrl, std::optional<std::string> iconUrl,
                             CustomerFields customerFields, std::shared_ptr<const CardTypesManager> cardTypesManager,
                             std::vector<std::string> availableCardTypes, PaymentMethodType paymentMethodType)
    : walletModeAsk(walletModeAsk),
      walletSaveMode(walletSaveMode),
      code(std::move(code)),
      name(std::move(name)),
      translations(std::move(translations)),
      isVatInfo(isVatInfo),
      paymentUrl(std::move(paymentUrl)),
      iconUrl(std::move(iconUrl)),
      customerFields(std::move(customerFields)),
      cardTypesManager(std::move(cardTypesManager)),
      availableCardTypes(std::move(availableCardTypes)),
      paymentMethodType(paymentMethodType) {}

}  // namespace tazu::core
