#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/data/source/network/entities/sale/ApiSaleRequest.h"
#include "TazuCore/utils/json/Json.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of the Google Pay request bodies: the merchant's Google Pay id (sent as
// "google_merchant_id"), the wallet's payment token, the environment ("test" or "prod") and the
// customer object. Every concrete record takes all four in its constructor.
struct ApiGooglePayRequest : ApiSaleRequest {
    std::optional<std::string> merchantId;
    std::optional<std::string> token;
    std::optional<std::string> environment;
    std::optional<JsonObjectMap> customer;

    static constexpr auto jsonSpec() {
        using R = ApiGooglePayRequest;
        return json::record<R, ApiSaleRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.googlePay.ApiGooglePayRequest",
            json::key<&R::merchantId>("merchantId", "google_merchant_id").abstractProperty(),
            json::key<&R::token>("token").secret().abstractProperty(),
            json::key<&R::environment>("environment").abstractProperty(),
            json::key<&R::customer>("customer").abstractProperty());
    }

protected:
    ApiGooglePayRequest() = default;
    ApiGooglePayRequest(std::optional<std::string> merchantId, std::optional<std::string> token,
                        std::optional<std::string> environment, std::optional<JsonObjectMap> customer);
};

// The constructor and table every concrete Google Pay record shares; Self gives its serial
// name as kSerialName.
template <typename Self>
struct ApiGooglePayRequestOf : ApiGooglePayRequest {
    ApiGooglePayRequestOf() = default;
    ApiGooglePayRequestOf(std::optional<std::string> merchantId, std::optional<std::string> token,
                          std::optional<std::string> environment, std::optional<JsonObjectMap> customer)
        : ApiGooglePayRequest(std::move(merchantId), std::move(token), std::move(environment), std::move(customer)) {}

    static constexpr auto jsonSpec() { return json::record<Self, ApiGooglePayRequest>(Self::kSerialName); }
};

// Body of "/google-pay/sale".
struct ApiGooglePaySaleRequest : ApiGooglePayRequestOf<ApiGooglePaySaleRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.googlePay.ApiGooglePaySaleRequest";
    using ApiGooglePayRequestOf::ApiGooglePayRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiGooglePaySaleRequest)
};

// Body of "/google-pay/auth". Nothing compares or prints it, so it compares by identity.
struct ApiGooglePayAuthRequest : ApiGooglePayRequestOf<ApiGooglePayAuthRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.googlePay.ApiGooglePayAuthRequest";
    using ApiGooglePayRequestOf::ApiGooglePayRequestOf;
    TAZU_JSON_IDENTITY_RECORD(ApiGooglePayAuthRequest)
};

// Body of "/google-pay/verify"; compares by identity.
struct ApiGooglePayVerifyRequest : ApiGooglePayRequestOf<ApiGooglePayVerifyRequest> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.googlePay.ApiGooglePayVerifyRequest";
    using ApiGooglePayRequestOf::ApiGooglePayRequestOf;
    TAZU_JSON_IDENTITY_RECORD(ApiGooglePayVerifyRequest)
};

}  // namespace tazu::core
