/*
 * Wraps a saved card or a payment method as one list row and derives the text by which rows are
 * compared and hashed.
 */
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"

#include <functional>
#include <utility>

namespace mobileSDK_UI {

PaymentMethodsListEntity PaymentMethodsListEntity::savedAccount(std::shared_ptr<const SavedAccount> account) {
    return PaymentMethodsListEntity{EntityType(std::in_place_index<0>, std::move(account))};
}

PaymentMethodsListEntity PaymentMethodsListEntity::paymentMethod(std::shared_ptr<const PaymentMethod> method) {
    return PaymentMethodsListEntity{EntityType(std::in_place_index<1>, std::move(method))};
}

std::shared_ptr<const SavedAccount> PaymentMethodsListEntity::account() const {
    if (const auto* account = std::get_if<0>(&entityType)) return *account;
    return nullptr;
}

std::shared_ptr<const PaymentMethod> PaymentMethodsListEntity::method() const {
    if (const auto* method = std::get_if<1>(&entityType)) return *method;
    return nullptr;
}

std::string PaymentMethodsListEntity::identity() const {
    // A row holding a null pointer fails both tests and gets the empty identity, so such rows are
    // equal to each other.
    if (const auto saved = account()) return std::to_string(saved->id());
    const auto offered = method();
    if (!offered) return {};
    // A method without a name is identified by its type alone.
    return std::string(rawValue(offered->methodType())) + offered->name().value_or("");
}

std::size_t PaymentMethodsListEntityHash::operator()(const PaymentMethodsListEntity& entity) const {
    // Hashes the same text that operator== compares, which keeps equal rows in one bucket.
    return std::hash<std::string>{}(entity.identity());
}

}  // namespace mobileSDK_UI
