/*
 * Describes the delete request as a single id added to the "sid" of ApiBaseRequest.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Body of "/customer/account-delete": the id of the saved card to delete.
struct ApiAccountRemoveRequest : ApiBaseRequest {
    // Has the same 64-bit type as the id in ApiSavedCardSale, so an id fits both without
    // narrowing.
    std::optional<std::int64_t> savedAccountId;

    ApiAccountRemoveRequest() = default;
    // Explicit, so a plain number cannot silently become a delete request.
    explicit ApiAccountRemoveRequest(std::optional<std::int64_t> savedAccountId);

    static constexpr auto jsonSpec() {
        using R = ApiAccountRemoveRequest;
        // The id travels as "saved_account_id".
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.customer.account.ApiAccountRemoveRequest",
            json::key<&R::savedAccountId>("savedAccountId", "saved_account_id"));
    }
    TAZU_JSON_VALUE_RECORD(ApiAccountRemoveRequest)
};

}  // namespace tazu::core
