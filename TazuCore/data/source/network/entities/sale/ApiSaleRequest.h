#pragma once

#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/data/source/network/entities/recipeint/ApiRecipientInfo.h"
#include "TazuCore/data/source/network/entities/recurrent/ApiRecurrentInfo.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of every pay request body: the payment metadata that each pay call carries after "sid".
// The concrete records start with all four null; the pay repository sets them after building
// the record, so they take no part in a record's equality or text form.
struct ApiSaleRequest : ApiBaseRequest {
    std::optional<std::string> paymentId;
    std::optional<std::string> receiptData;
    std::optional<ApiRecurrentInfo> recurring;
    std::optional<ApiRecipientInfo> recipient;

    static constexpr auto jsonSpec() {
        using R = ApiSaleRequest;
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.ApiSaleRequest",
            json::key<&R::paymentId>("paymentId", "payment_id"),
            json::key<&R::receiptData>("receiptData", "receipt_data"), json::key<&R::recurring>("recurring"),
            json::key<&R::recipient>("recipient"));
    }

protected:
    // Only concrete pay requests exist, and each is written with its own table.
    ApiSaleRequest() = default;
};

}  // namespace tazu::core
