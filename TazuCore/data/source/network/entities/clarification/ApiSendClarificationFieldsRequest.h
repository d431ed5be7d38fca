/*
 * Carries the clarification answers as one map under a single key, next to the "sid" inherited
 * from ApiBaseRequest.
 */
#pragma once

#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Body of "/clarification": the customer's answers by field name, in the order first given.
struct ApiSendClarificationFieldsRequest : ApiBaseRequest {
    // An empty optional means no map was given, which is a different state from a map without
    // entries.
    std::optional<OrderedMap<std::string, std::string>> fields;

    ApiSendClarificationFieldsRequest() = default;
    // Explicit, so a bare map does not turn into a request by itself.
    explicit ApiSendClarificationFieldsRequest(std::optional<OrderedMap<std::string, std::string>> fields);

    static constexpr auto jsonSpec() {
        using R = ApiSendClarificationFieldsRequest;
        // The key has one name, so "fields" is also its wire name.
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.clarification.ApiSendClarificationFieldsRequest",
            json::key<&R::fields>("fields"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSendClarificationFieldsRequest)
};

}  // namespace tazu::core
