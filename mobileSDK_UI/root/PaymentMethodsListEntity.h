#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/SavedAccount.h"

namespace mobileSDK_UI {

// One row of the payment-methods list: a saved card or a payment method. Rows are equal and
// hash alike when their identity texts are equal.
struct PaymentMethodsListEntity {
    using EntityType = std::variant<std::shared_ptr<const SavedAccount>, std::shared_ptr<const PaymentMethod>>;

    EntityType entityType;

    static PaymentMethodsListEntity savedAccount(std::shared_ptr<const SavedAccount> account);
    static PaymentMethodsListEntity paymentMethod(std::shared_ptr<const PaymentMethod> method);

    // Null unless the row is of that kind.
    std::shared_ptr<const SavedAccount> account() const;
    std::shared_ptr<const PaymentMethod> method() const;

    // A saved card: its id in decimal; a method: its type's raw value followed by its name.
    std::string identity() const;

    friend bool operator==(const PaymentMethodsListEntity& a, const PaymentMethodsListEntity& b) {
        return a.identity() == b.identity();
    }
};

struct PaymentMethodsListEntityHash {
    std::size_t operator()(const PaymentMethodsListEntity& entity) const;
};

}  // namespace mobileSDK_UI
