/*
 * Registers six contract services, four of them null, and checks what resolves and in which order
 * the keys appeared. A handler on objectWillChange copies the registry's keys at each
 * announcement. Those copies are compared once registration is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/CardTypeRecognizer.h"
#include "mobileSDK_UI/services/ContractServices.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace mobileSDK_UI {
namespace {

class StubValidation final : public ValidationService {
public:
    bool isCardHolderNameValid(const std::string&) const override { return true; }
    bool isPanValidatorValid(const std::string&) const override { return true; }
};

class StubExpiryFabric final : public CardExpiryFabric {
public:
    std::shared_ptr<const CardExpiry> createCardExpiry(const std::string&) const override { return nullptr; }
};

TEST(ContractServices, RegisteredUnderTheirInterfacesInFlowOrder) {
    LazyServiceLocator locator;
    std::vector<std::vector<std::string>> keysAtEachChange;
    // The signal fires before the registry changes, so each snapshot shows what the previous
    // registration left: the first is empty, and the sixth key, CardRemoveInteractor, is in none
    // of them.
    QObject::connect(&locator, &ServiceLocator::objectWillChange, [&] {
        std::vector<std::string> keys;
        for (const auto& [key, record] : locator.registry()) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        keysAtEachChange.push_back(keys);
    });
    auto validation = std::make_shared<StubValidation>();
    auto expiry = std::make_shared<StubExpiryFabric>();

    registerContractServices(locator, ContractServices{validation, expiry, nullptr, nullptr, nullptr, nullptr});

    EXPECT_EQ(locator.resolve<ValidationService>(), validation);
    EXPECT_EQ(locator.resolve<CardExpiryFabric>(), expiry);
    // The key is the interface: the object is found under ValidationService, but not under its
    // concrete type.
    EXPECT_EQ(locator.resolve<StubValidation>(), nullptr);
    EXPECT_EQ(locator.resolve<CardTypeRecognizer>(), nullptr);
    // Six announcements; each new key appears after the one before it in flow order.
    const std::vector<std::vector<std::string>> expected{
        {},
        {"ValidationService"},
        {"CardExpiryFabric", "ValidationService"},
        {"CardExpiryFabric", "PayInteractor", "ValidationService"},
        {"CardExpiryFabric", "PayInteractor", "PayRequestFactory", "ValidationService"},
        {"CardExpiryFabric", "PayInteractor", "PayRequestFactory", "StringResourceManager", "ValidationService"},
    };
    EXPECT_EQ(keysAtEachChange, expected);
    // A null service still takes up a key, so the size is six with only two pointers set.
    EXPECT_EQ(locator.registry().size(), 6u);
    EXPECT_EQ(locator.registry().count("CardRemoveInteractor"), 1u);
}

}  // namespace
}  // namespace mobileSDK_UI
