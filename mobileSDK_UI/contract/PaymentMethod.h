#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mobileSDK_UI/contract/CardTypeRecognizer.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/PaymentMethodType.h"
#include "mobileSDK_UI/contract/WalletSaveMode.h"
#include "mobileSDK_UI/fields/CardType.h"

namespace mobileSDK_UI {

// One payment method that the init answer offers.
class PaymentMethod {
public:
    // The method's own texts by key, in the provider's order.
    using Translations = std::vector<std::pair<std::string, std::string>>;

    virtual ~PaymentMethod() = default;

    // The method's code at the provider.
    virtual std::string code() const = 0;
    virtual std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const = 0;
    // The method's amounts include VAT.
    virtual bool isVatInfo() const = 0;
    virtual PaymentMethodType methodType() const = 0;
    // Display name.
    virtual std::optional<std::string> name() const = 0;
    // Brands the method accepts; a brand text that is no case becomes Unknown.
    virtual std::vector<CardType> connectedCardTypes() const = 0;
    // Null when the method carries no card-brand patterns.
    virtual std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const = 0;
    virtual std::optional<std::string> iconUrl() const = 0;
    virtual Translations translations() const = 0;
    // Page of an alternative method.
    virtual std::optional<std::string> paymentUrl() const = 0;
    virtual WalletSaveMode walletSaveMode() const = 0;
};

}  // namespace mobileSDK_UI
