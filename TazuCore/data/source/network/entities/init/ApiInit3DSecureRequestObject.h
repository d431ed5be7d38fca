/*
 * Groups the 3-D Secure data of the init request into one nested object. Each branch is a record
 * with its own type, and the key list here only gives the branches their names. It has no request
 * base, so unlike the request bodies it has no "sid" of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureCustomerAccountRequest.h"
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureMpiResultRequest.h"
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecurePaymentRequest.h"
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureShippingRequest.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// "secure_info" of the init request: the merchant's 3-D Secure data, the billing region and
// four branches, each left out when the merchant gave nothing for it.
struct ApiInit3DSecureRequestObject {
    std::optional<std::string> billingRegionCode;
    // An optional keeps its value inside itself, so the four branch headers must be included;
    // forward declarations would not be enough.
    std::optional<ApiInit3DSecurePaymentRequest> paymentMerchantRisk;
    std::optional<ApiInit3DSecureCustomerAccountRequest> customerAccountInfo;
    std::optional<ApiInit3DSecureShippingRequest> customerShipping;
    // An empty optional is what marks a branch as not given; a branch object whose own fields are
    // all empty still counts as present.
    std::optional<ApiInit3DSecureMpiResultRequest> customerMpiResult;

    // Declaring the constructor below removes the implicit default one, so it is asked for here;
    // it leaves all five fields empty.
    ApiInit3DSecureRequestObject() = default;
    ApiInit3DSecureRequestObject(std::optional<std::string> billingRegionCode,
                                 std::optional<ApiInit3DSecurePaymentRequest> paymentMerchantRisk,
                                 std::optional<ApiInit3DSecureCustomerAccountRequest> customerAccountInfo,
                                 std::optional<ApiInit3DSecureShippingRequest> customerShipping,
                                 std::optional<ApiInit3DSecureMpiResultRequest> customerMpiResult);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureRequestObject;
        // Each key has a wire name of its own: customerMpiResult, for example, travels as
        // "customer_mpi_result".
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.init.ApiInit3DSecureRequestObject",
                               json::key<&R::billingRegionCode>("billingRegionCode", "billing_region_code"),
                               json::key<&R::paymentMerchantRisk>("paymentMerchantRisk", "payment_merchant_risk"),
                               json::key<&R::customerAccountInfo>("customerAccountInfo", "customer_account_info"),
                               json::key<&R::customerShipping>("customerShipping", "customer_shipping"),
                               json::key<&R::customerMpiResult>("customerMpiResult", "customer_mpi_result"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureRequestObject)
};

}  // namespace tazu::core
