/*
 * Gives the answer to an error report its own type, with nothing in it beyond what ApiBaseResponse
 * holds.
 */
#pragma once

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/analytics/error-event" answer; any readable answer counts as success.
struct ApiErrorEventResponse : ApiBaseResponse {
    ApiErrorEventResponse() = default;

    static constexpr auto jsonSpec() {
        // No keys are passed, so the record has just the base's "status" and "errors", neither of
        // which is marked required.
        return json::record<ApiErrorEventResponse, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.analytics.error.ApiErrorEventResponse");
    }
    TAZU_JSON_IDENTITY_RECORD(ApiErrorEventResponse)
};

}  // namespace tazu::core
