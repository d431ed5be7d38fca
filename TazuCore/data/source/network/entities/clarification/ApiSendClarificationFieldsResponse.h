/*
 * Reads the answer to the clarification call as the common "status" and "errors" followed by an
 * optional payment.
 */
#pragma once

#include <optional>
#include <utility>

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/data/source/network/entities/payment/ApiPayment.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/clarification" answer; only its payment is read, and an answer without one is fine.
struct ApiSendClarificationFieldsResponse : ApiBaseResponse {
    // The payment is stored inside the optional, so ApiPayment must be a complete type here and
    // its header has to be included.
    std::optional<ApiPayment> payment;

    ApiSendClarificationFieldsResponse() = default;
    explicit ApiSendClarificationFieldsResponse(std::optional<ApiPayment> payment) : payment(std::move(payment)) {}

    static constexpr auto jsonSpec() {
        using R = ApiSendClarificationFieldsResponse;
        // "payment" is not marked required, which is what lets an answer without it be read.
        return json::record<R, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.clarification.ApiSendClarificationFieldsResponse",
            json::key<&R::payment>("payment"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSendClarificationFieldsResponse)
};

}  // namespace tazu::core
