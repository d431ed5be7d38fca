/*
 * Gives tests a payment method that answers with the three values passed to its constructor and
 * with fixed answers otherwise. It has no setters and its overrides are const, so one instance can
 * serve several checks without carrying state between them.
 */
#pragma once

#include <optional>
#include <string>

#include "mobileSDK_UI/contract/PaymentMethod.h"

namespace mobileSDK_UI::test {

// A payment method with a code, a type and an optional name; everything else empty.
class FakePaymentMethod final : public PaymentMethod {
public:
    // The values are stored unchecked; a missing name stays missing and is not replaced by the
    // code.
    FakePaymentMethod(std::string code, PaymentMethodType type, std::optional<std::string> name)
        : code_(std::move(code)), type_(type), name_(std::move(name)) {}

    std::string code() const override { return code_; }
    std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const override { return {}; }
    bool isVatInfo() const override { return false; }
    PaymentMethodType methodType() const override { return type_; }
    std::optional<std::string> name() const override { return name_; }
    std::vector<CardType> connectedCardTypes() const override { return {}; }
    // Null here means that no brand can be recognised, so code given this method must test the
    // pointer before using it.
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const override { return nullptr; }
    std::optional<std::string> iconUrl() const override { return std::nullopt; }
    Translations translations() const override { return {}; }
    std::optional<std::string> paymentUrl() const override { return std::nullopt; }
    WalletSaveMode walletSaveMode() const override { return WalletSaveMode::Never; }

private:
    std::string code_;
    PaymentMethodType type_;
    std::optional<std::string> name_;
};

}  // namespace mobileSDK_UI::test
