#pragma once

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/process/notification" answer: read only to check that it parses.
struct ApiNotificationResponse : ApiBaseResponse {
    ApiNotificationResponse() = default;

    static constexpr auto jsonSpec() {
        return json::record<ApiNotificationResponse, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.process.ApiNotificationResponse");
    }
    TAZU_JSON_IDENTITY_RECORD(ApiNotificationResponse)
};

}  // namespace tazu::core
