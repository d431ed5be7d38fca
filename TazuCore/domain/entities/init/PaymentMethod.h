#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/entities/init/WalletSaveMode.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

class CardTypesManager;

// One way the customer can pay the current payment, as the init answer offers it.
class PaymentMethod {
public:
    using Translations = OrderedMap<std::string, std::string>;
    using CustomerFields = std::vector<std::shared_ptr<const CustomerField>>;

    PaymentMethod(bool walletModeAsk, WalletSaveMode walletSaveMode, std::string code, std::optional<std::string> name,
                  Translations translations, bool isVatInfo, std::optional<std::string> paymentUrl,
                  std::optional<std::string> iconUrl, CustomerFields customerFields,
                  std::shared_ptr<const CardTypesManager> cardTypesManager, std::vector<std::string> availableCardTypes,
                  PaymentMethodType paymentMethodType);

    const bool walletModeAsk;
    const WalletSaveMode walletSaveMode;
    // The provider's method code; requests name their method by it.
    const std::string code;
    const std::optional<std::string> name;
    const Translations translations;
    const bool isVatInfo;
    // The method's payment page, for methods paid there.
    const std::optional<std::string> paymentUrl;
    const std::optional<std::string> iconUrl;
    const CustomerFields customerFields;
    // Null when the method lists no card brands.
    const std::shared_ptr<const CardTypesManager> cardTypesManager;
    // The card-type keys of the whole init answer, the same for every method of it.
    const std::vector<std::string> availableCardTypes;
    const PaymentMethodType paymentMethodType;
};

}  // namespace tazu::core
