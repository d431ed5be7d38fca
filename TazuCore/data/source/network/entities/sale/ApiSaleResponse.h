#pragma once

#include <optional>
#include <string>
#include <utility>

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/data/source/network/entities/payment/ApiAcsReturnUrl.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The project and payment of an acknowledged payment-creation request. The provider sends
// "project_id" as a number; it reads as the text of its digits.
struct ApiSaleGeneralResponseObject {
    std::optional<std::string> projectId;
    std::optional<std::string> paymentId;

    static constexpr auto jsonSpec() {
        using R = ApiSaleGeneralResponseObject;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.ApiSaleGeneralResponseObject",
            json::key<&R::projectId>("projectId", "project_id"), json::key<&R::paymentId>("paymentId", "payment_id"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSaleGeneralResponseObject)
};

struct ApiSaleRequestResponseObject {
    std::optional<std::string> requestId;
    std::optional<ApiSaleGeneralResponseObject> general;

    static constexpr auto jsonSpec() {
        using R = ApiSaleRequestResponseObject;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.ApiSaleRequestResponseObject",
            json::key<&R::requestId>("requestId", "request_id"), json::key<&R::general>("general"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSaleRequestResponseObject)
};

// The one answer of every payment-creation call: it acknowledges the request; the payment is
// followed by polling "/status" afterwards.
struct ApiSaleResponse : ApiBaseResponse {
    std::optional<ApiSaleRequestResponseObject> request;
    std::optional<ApiAcsReturnUrl> acsReturnUrl;

    ApiSaleResponse() = default;
    ApiSaleResponse(std::optional<ApiSaleRequestResponseObject> request, std::optional<ApiAcsReturnUrl> acsReturnUrl)
        : request(std::move(request)), acsReturnUrl(std::move(acsReturnUrl)) {}

    static constexpr auto jsonSpec() {
        using R = ApiSaleResponse;
        return json::record<R, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.ApiSaleResponse",
            json::key<&R::request>("request"), json::key<&R::acsReturnUrl>("acsReturnUrl", "acs_return_url"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSaleResponse)
};

}  // namespace tazu::core
