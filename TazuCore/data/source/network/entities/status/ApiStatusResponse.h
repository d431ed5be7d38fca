#pragma once

#include <optional>
#include <utility>

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/data/source/network/entities/payment/ApiPayment.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/status" answer. An answer without "payment" reads fine; the status repository refuses
// it. Equality looks at the payment only.
struct ApiStatusResponse : ApiBaseResponse {
    std::optional<ApiPayment> payment;

    ApiStatusResponse() = default;
    explicit ApiStatusResponse(std::optional<ApiPayment> payment) : payment(std::move(payment)) {}

    static constexpr auto jsonSpec() {
        using R = ApiStatusResponse;
        return json::record<R, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.status.ApiStatusResponse",
            json::key<&R::payment>("payment"));
    }
    TAZU_JSON_VALUE_RECORD(ApiStatusResponse)
};

}  // namespace tazu::core
