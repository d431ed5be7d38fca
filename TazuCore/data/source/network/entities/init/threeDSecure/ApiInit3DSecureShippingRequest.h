/*
 * Models the delivery data of the purchase as three nested records, in the same pattern of
 * wrapper, customer and content as the account data. The innermost record holds the texts, and the
 * outer two add one JSON level each, so a city ends up under
 * {"customer":{"shipping":{"city":...}}}. The records only carry values: nothing here compares the
 * address with other data or checks an email, a country or a time.
 */
#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// "shipping" of the shipping data: eleven texts, carried as the merchant gave them.
struct ApiInit3DSecureShippingRequestShipping {
    std::optional<std::string> type;
    std::optional<std::string> deliveryTime;
    std::optional<std::string> deliveryEmail;
    // This member and addressUsage differ by one word in name and key, and both are texts, so a
    // mix-up goes unnoticed by the compiler.
    std::optional<std::string> addressUsageIndicator;
    std::optional<std::string> addressUsage;
    std::optional<std::string> city;
    std::optional<std::string> country;
    std::optional<std::string> address;
    std::optional<std::string> postal;
    // Uses the key "region_code", as the init request does for its own regionCode. The two do not
    // clash because they stand at different levels of the JSON.
    std::optional<std::string> regionCode;
    std::optional<std::string> nameIndicator;

    ApiInit3DSecureShippingRequestShipping() = default;
    // With eleven arguments of the same type, a call that has them in the wrong order compiles.
    // Check it against the member list, or start from the default constructor and assign by name.
    ApiInit3DSecureShippingRequestShipping(std::optional<std::string> type, std::optional<std::string> deliveryTime,
                                           std::optional<std::string> deliveryEmail,
                                           std::optional<std::string> addressUsageIndicator,
                                           std::optional<std::string> addressUsage, std::optional<std::string> city,
                                           std::optional<std::string> country, std::optional<std::string> address,
                                           std::optional<std::string> postal, std::optional<std::string> regionCode,
                                           std::optional<std::string> nameIndicator);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureShippingRequestShipping;
        // Five texts have one string because property and key are the same word; the other six
        // give the snake case key separately. Leaving out the second string for one of those would
        // change its wire key.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureShippingRequestShipping",
            json::key<&R::type>("type"), json::key<&R::deliveryTime>("deliveryTime", "delivery_time"),
            json::key<&R::deliveryEmail>("deliveryEmail", "delivery_email"),
            json::key<&R::addressUsageIndicator>("addressUsageIndicator", "address_usage_indicator"),
            json::key<&R::addressUsage>("addressUsage", "address_usage"), json::key<&R::city>("city"),
            json::key<&R::country>("country"), json::key<&R::address>("address"), json::key<&R::postal>("postal"),
            json::key<&R::regionCode>("regionCode", "region_code"),
            json::key<&R::nameIndicator>("nameIndicator", "name_indicator"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureShippingRequestShipping)
};

// "customer" of the shipping data.
struct ApiInit3DSecureShippingRequestCustomer {
    // Absent shipping data and a present object with eleven empty members are different states.
    std::optional<ApiInit3DSecureShippingRequestShipping> shipping;

    ApiInit3DSecureShippingRequestCustomer() = default;
    explicit ApiInit3DSecureShippingRequestCustomer(std::optional<ApiInit3DSecureShippingRequestShipping> shipping);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureShippingRequestCustomer;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureShippingRequestCustomer",
            json::key<&R::shipping>("shipping"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureShippingRequestCustomer)
};

// "customer_shipping" of "secure_info".
struct ApiInit3DSecureShippingRequest {
    std::optional<ApiInit3DSecureShippingRequestCustomer> customer;

    ApiInit3DSecureShippingRequest() = default;
    // Explicit, like the customer's constructor above, so each added level is visible at the call.
    explicit ApiInit3DSecureShippingRequest(std::optional<ApiInit3DSecureShippingRequestCustomer> customer);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureShippingRequest;
        // Lists the one key of this level; the shipping texts are reached through the customer's
        // own record.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure.ApiInit3DSecureShippingRequest",
            json::key<&R::customer>("customer"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureShippingRequest)
};

}  // namespace tazu::core
