/*
 * Builds sample values for tests of the session store and checks whether a store holds any. fill
 * writes nine entries through their setters, taking payment methods, accounts and link messages
 * from the three small builders, and isEmptyStore reads the same nine entries back. Both are
 * templates, so they accept a store type with these setters and getters without a common base
 * class. A filled store fails isEmptyStore at the sid, the first entry checked.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TazuCore/data/source/memory/session/SessionStorage.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"
#include "TazuCore/domain/entities/init/translation/LinkMessage.h"
#include "TazuCore/domain/entities/payment/Payment.h"

namespace tazu::core::testing {

// The code is the one part that varies. The type stays Card even for the "apple_pay_core" sample
// used in fill, so tests have to tell these methods apart by code.
inline std::shared_ptr<const PaymentMethod> method(std::string code) {
    return std::make_shared<const PaymentMethod>(false, WalletSaveMode::AskCustomerBeforeSave, std::move(code),
                                                 std::nullopt, PaymentMethod::Translations{}, false, std::nullopt,
                                                 std::nullopt, PaymentMethod::CustomerFields{}, nullptr,
                                                 std::vector<std::string>{}, PaymentMethodType::Card);
}

// Accounts built here differ by id alone; the masked number, "card" and "visa" are the same for
// ids 1 and 2.
inline std::shared_ptr<const SavedAccount> account(std::int64_t id) {
    return std::make_shared<const SavedAccount>(id, "424242******4242", "card", std::nullopt, nullptr, "visa");
}

inline std::shared_ptr<const LinkMessage> linkMessage(std::string text) {
    return std::make_shared<const LinkMessage>(std::move(text), std::nullopt);
}

// One value for each of the nine entries of the store (a SessionStorage or SessionRepository).
template <typename Store>
void fill(Store& store) {
    store.setSid("01JB7K4MQ2X9D3F8RTVW5N6PHZ");
    store.setPaymentInfo(PaymentInfo::create(627, "id_1", 1000, "USD"));
    store.setRecurrentInfo(std::make_shared<const RecurrentInfo>());
    // Covers both kinds of translation value, a plain string and a shared LinkMessage.
    store.setTranslations({{"title", std::string("Pay")}, {"cof_agreements", linkMessage("Terms")}});
    store.setSecureLogos({{"visa", "https://logos.test/visa.svg"}});
    store.setPaymentMethods({method("card"), method("apple_pay_core")});
    store.setSavedAccounts({account(1), account(2)});
    store.setPayment(std::make_shared<Payment>());
    store.setAdditionalFields({std::make_shared<const CustomerFieldValue>("email", "a@b.test")});
}

// True when the store answers as a fresh one does.
template <typename Store>
::testing::AssertionResult isEmptyStore(const Store& store) {
    if (store.getSid()) return ::testing::AssertionFailure() << "sid is set";
    if (store.getPaymentInfo()) return ::testing::AssertionFailure() << "paymentInfo is set";
    if (store.getRecurrentInfo()) return ::testing::AssertionFailure() << "recurrentInfo is set";
    if (store.getPayment()) return ::testing::AssertionFailure() << "payment is set";
    // The five collections must be present and empty, so a null one is a failure here, while the
    // four entries above must be unset. The null test comes first in each condition, which keeps
    // the dereference after it from running on null.
    if (!store.getTranslations() || !store.getTranslations()->empty())
        return ::testing::AssertionFailure() << "translations not an empty map";
    if (!store.getSecureLogos() || !store.getSecureLogos()->empty())
        return ::testing::AssertionFailure() << "secureLogos not an empty map";
    if (!store.getPaymentMethods() || !store.getPaymentMethods()->empty())
        return ::testing::AssertionFailure() << "paymentMethods not an empty list";
    if (!store.getSavedAccounts() || !store.getSavedAccounts()->empty())
        return ::testing::AssertionFailure() << "savedAccounts not an empty list";
    if (!store.getAdditionalFields() || !store.getAdditionalFields()->empty())
        return ::testing::AssertionFailure() << "additionalFields not an empty list";
    return ::testing::AssertionSuccess();
}

}  // namespace tazu::core::testing
