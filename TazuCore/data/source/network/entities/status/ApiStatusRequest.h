#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Body of "/status". After a new sale both properties stay null and the body is the session id
// alone; on an alternative method's payment page it names the method and the type 1. Nothing
// compares or prints it, so it compares by identity.
struct ApiStatusRequest : ApiBaseRequest {
    std::optional<std::string> paymentMethodCode;
    std::optional<std::int32_t> paymentMethodType;

    ApiStatusRequest() = default;
    ApiStatusRequest(std::optional<std::string> paymentMethodCode, std::optional<std::int32_t> paymentMethodType);

    static constexpr auto jsonSpec() {
        using R = ApiStatusRequest;
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.status.ApiStatusRequest",
            json::key<&R::paymentMethodCode>("paymentMethodCode", "payment_method_code"),
            json::key<&R::paymentMethodType>("paymentMethodType", "payment_method_type"));
    }
    TAZU_JSON_IDENTITY_RECORD(ApiStatusRequest)
};

}  // namespace tazu::core
