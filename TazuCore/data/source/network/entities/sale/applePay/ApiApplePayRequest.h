#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/data/source/network/entities/sale/ApiSaleRequest.h"
#include "TazuCore/utils/json/Json.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of the Apple Pay request bodies: the wallet's payment token and the customer object.
// Every concrete record takes both in its constructor, so they count in its equality.
struct ApiApplePayRequest : ApiSaleRequest {
    std::optional<std::string> token;
    std::optional<JsonObjectMap> customer;

    static constexpr auto jsonSpec() {
        using R = ApiApplePayRequest;
        return json::record<R, ApiSaleRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.applePay.ApiApplePayRequest",
            json::key<&R::token>("token").secret().abstractProperty(),
            json::key<&R::customer>("customer").abstractProperty());
    }

protected:
    ApiApplePayRequest() = default;
    ApiApplePayRequest(std::optional<std::string> token, std::optional<JsonObjectMap> customer)
        : token(std::move(token)), customer(std::move(customer)) {}
};

// The constructor and table every concrete Apple Pay record shares; Self gives its serial
// name as kSerialName.
template <typename Self>
struct ApiApplePayRequestOf : ApiApplePayRequest {
    ApiApplePayRequestOf() = default;
    ApiApplePayRequestOf(std::optional<std::string> token, std::optional<JsonObjectMap> customer)
        : ApiApplePayRequest(std::move(token), std::move(customer)) {}

    static constexpr auto jsonSpec() { return json::record<Self, ApiApplePayRequest>(Self::kSerialName); }
};

// Body of "/apple-pay/sale".
struct ApiApplePaySaleRequest : ApiApplePayRequestOf<ApiApplePaySaleRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.applePay.ApiApplePaySaleRequest";
    using ApiApplePayRequestOf::ApiApplePayRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiApplePaySaleRequest)
};

// Body of "/apple-pay/auth". Nothing compares or prints it, so it compares by identity.
struct ApiApplePayAuthRequest : ApiApplePayRequestOf<ApiApplePayAuthRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.applePay.ApiApplePayAuthRequest";
    using ApiApplePayRequestOf::ApiApplePayRequestOf;
    TAZU_JSON_IDENTITY_RECORD(ApiApplePayAuthRequest)
};

// Body of "/apple-pay/verify"; compares by identity.
struct ApiApplePayVerifyRequest : ApiApplePayRequestOf<ApiApplePayVerifyRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.applePay.ApiApplePayVerifyRequest";
    using ApiApplePayRequestOf::ApiApplePayRequestOf;
    TAZU_JSON_IDENTITY_RECORD(ApiApplePayVerifyRequest)
};

}  // namespace tazu::core
