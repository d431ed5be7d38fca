/*
 * Describes one offered payment method as a set of members that start out empty, and maps them to
 * snake case keys. Its nested icon, card type, bank and customer field objects have record types
 * of their own. Since no key is marked required, a reader has to test a member before using it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/init/ApiInitCustomerField.h"
#include "TazuCore/data/source/network/entities/init/ApiInitPaymentMethodBanks.h"
#include "TazuCore/data/source/network/entities/init/ApiInitPaymentMethodCardType.h"
#include "TazuCore/data/source/network/entities/init/ApiInitPaymentMethodIcon.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// One payment method the "/init" answer offers. The property `customerField` is singular while
// its key "customer_fields" is plural.
struct ApiPaymentMethod {
    std::optional<std::int32_t> walletModeAsk;
    std::optional<std::int32_t> walletSaveMode;
    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<std::string> family;
    // A map, so the rule given with the init answer holds here too: an empty JSON array does not
    // read as one.
    std::optional<OrderedMap<std::string, std::string>> translations;
    // Test the value as well as the presence: a present false still makes the optional itself true
    // in a condition.
    std::optional<bool> vatInfo;
    std::optional<std::string> paymentUrl;
    std::optional<ApiInitPaymentMethodIcon> icons;
    // A list of objects under "card_types", unlike the text map the init answer keeps under
    // "cardTypes". An absent list and a present list of size 0 are different states.
    std::optional<std::vector<ApiInitPaymentMethodCardType>> cardTypes;
    std::optional<std::vector<ApiInitPaymentMethodBanks>> banks;
    std::optional<std::vector<ApiInitCustomerField>> customerField;

    static constexpr auto jsonSpec() {
        using R = ApiPaymentMethod;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiPaymentMethod",
            json::key<&R::walletModeAsk>("walletModeAsk", "wallet_mode_ask"),
            json::key<&R::walletSaveMode>("walletSaveMode", "wallet_save_mode"), json::key<&R::code>("code"),
            json::key<&R::name>("name"), json::key<&R::family>("family"),
            json::key<&R::translations>("translations"), json::key<&R::vatInfo>("vatInfo", "vat_info"),
            json::key<&R::paymentUrl>("paymentUrl", "payment_url"), json::key<&R::icons>("icons"),
            json::key<&R::cardTypes>("cardTypes", "card_types"), json::key<&R::banks>("banks"),
            json::key<&R::customerField>("customerField", "customer_fields"));
    }
    TAZU_JSON_VALUE_RECORD(ApiPaymentMethod)
};

}  // namespace tazu::core
