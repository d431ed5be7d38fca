/*
 * Holds the fields of the init call and ties them to their JSON keys. A caller fills the struct
 * through the long constructor or member by member, and jsonSpec() then tells the JSON code which
 * member stands under which key. The 3-D Secure data is one nested object whose own type describes
 * its content, so nothing below that level is listed here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/data/source/network/entities/init/ApiInit3DSecureRequestObject.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Body of "/init": the signed payment parameters, the signature and the merchant's 3-D Secure
// data. The call opens the session, so it never carries "sid". The token travels as
// "account_token", the key under which it is signed.
struct ApiInitRequest : ApiBaseRequest {
    // The three members without std::optional always hold a value. A default-built request has 0,
    // an empty text and 0 here, which cannot be told apart from values that were set.
    std::int32_t projectId = 0;
    std::string paymentId;
    std::int64_t paymentAmount = 0;  // minor units
    std::optional<std::string> paymentDescription;
    std::optional<std::string> paymentCurrency;
    std::optional<std::string> customerId;
    std::optional<std::string> regionCode;
    std::optional<std::string> signature;
    std::optional<std::string> token;
    std::optional<std::string> languageCode;
    std::optional<std::string> forcePaymentMethod;
    // Has three states: empty, false and true. A plain "if (hideSavedWallets)" tests presence, so
    // it also passes for a present false; read the value itself.
    std::optional<bool> hideSavedWallets;
    std::optional<ApiInit3DSecureRequestObject> secureInfo;

    ApiInitRequest() = default;
    // Arguments follow the member order. Eight optional texts stand side by side, so two swapped
    // ones still compile and end up under each other's keys.
    ApiInitRequest(std::int32_t projectId, std::string paymentId, std::int64_t paymentAmount,
                   std::optional<std::string> paymentDescription, std::optional<std::string> paymentCurrency,
                   std::optional<std::string> customerId, std::optional<std::string> regionCode,
                   std::optional<std::string> signature, std::optional<std::string> token,
                   std::optional<std::string> languageCode, std::optional<std::string> forcePaymentMethod,
                   std::optional<bool> hideSavedWallets,
                   std::optional<ApiInit3DSecureRequestObject> secureInfo = std::nullopt);

    static constexpr auto jsonSpec() {
        using R = ApiInitRequest;
        // With two strings, the first is the property name and the second the wire key; one string
        // serves as both. secret() keeps the signature and token out of the text form. secureInfo
        // alone is not marked required, in line with its default of std::nullopt in the
        // constructor.
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiInitRequest",
            json::key<&R::projectId>("projectId", "project_id").required(),
            json::key<&R::paymentId>("paymentId", "payment_id").required(),
            json::key<&R::paymentAmount>("paymentAmount", "payment_amount").required(),
            json::key<&R::paymentDescription>("paymentDescription", "payment_description").required(),
            json::key<&R::paymentCurrency>("paymentCurrency", "payment_currency").required(),
            json::key<&R::customerId>("customerId", "customer_id").required(),
            json::key<&R::regionCode>("regionCode", "region_code").required(),
            json::key<&R::signature>("signature").required().secret(),
            json::key<&R::token>("token", "account_token").required().secret(),
            json::key<&R::languageCode>("languageCode", "language_code").required(),
            json::key<&R::forcePaymentMethod>("forcePaymentMethod", "force_payment_method").required(),
            json::key<&R::hideSavedWallets>("hideSavedWallets", "hide_saved_wallets").required(),
            json::key<&R::secureInfo>("secureInfo", "secure_info"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitRequest)
};

}  // namespace tazu::core
