/*
 * Describes an error report as a flat record: plain optional fields, a constructor that fills them
 * together, and a key list that ties each field to its JSON name. The key list builds on that of
 * ApiBaseRequest.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Body of "/analytics/error-event": which SDK on which device met which exception, during which
// payment. The network client adds no session id to this call, so the body never has "sid".
struct ApiErrorEventRequest : ApiBaseRequest {
    std::optional<std::string> version;
    std::optional<std::string> device;
    std::optional<std::string> model;
    std::optional<std::string> manufacturer;
    std::optional<std::string> exceptionName;
    std::optional<std::string> exceptionDescription;
    // Held in 64 bits here, while ApiInitRequest takes its projectId as a 32-bit number.
    std::optional<std::int64_t> projectId;
    std::optional<std::string> paymentId;
    std::optional<std::string> customerId;
    // Marked secret in the key list, which keeps the value out of the record's text form.
    std::optional<std::string> signature;

    ApiErrorEventRequest() = default;
    // Nine of the ten parameters have the same type, so two swapped arguments, say model and
    // manufacturer, would still compile and be reported under the wrong keys.
    ApiErrorEventRequest(std::optional<std::string> version, std::optional<std::string> device,
                         std::optional<std::string> model, std::optional<std::string> manufacturer,
                         std::optional<std::string> exceptionName, std::optional<std::string> exceptionDescription,
                         std::optional<std::int64_t> projectId, std::optional<std::string> paymentId,
                         std::optional<std::string> customerId, std::optional<std::string> signature);

    static constexpr auto jsonSpec() {
        using R = ApiErrorEventRequest;
        // Where a key has two names, the second is the one on the wire: exceptionName travels as
        // "exception_name", while "device" serves for both.
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.analytics.error.ApiErrorEventRequest",
            json::key<&R::version>("version"), json::key<&R::device>("device"), json::key<&R::model>("model"),
            json::key<&R::manufacturer>("manufacturer"),
            json::key<&R::exceptionName>("exceptionName", "exception_name"),
            json::key<&R::exceptionDescription>("exceptionDescription", "exception_description"),
            json::key<&R::projectId>("projectId", "project_id"), json::key<&R::paymentId>("paymentId", "payment_id"),
            json::key<&R::customerId>("customerId", "customer_id"), json::key<&R::signature>("signature").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiErrorEventRequest)
};

}  // namespace tazu::core
