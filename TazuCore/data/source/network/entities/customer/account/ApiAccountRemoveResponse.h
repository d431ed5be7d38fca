/*
 * Gives the delete answer its own type on top of ApiBaseResponse, without adding a field.
 */
#pragma once

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/customer/account-delete" answer; only its "status" is read.
struct ApiAccountRemoveResponse : ApiBaseResponse {
    // The base's default constructor is protected; this one can call it, so this answer can be
    // created on its own.
    ApiAccountRemoveResponse() = default;

    static constexpr auto jsonSpec() {
        return json::record<ApiAccountRemoveResponse, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.customer.account.ApiAccountRemoveResponse");
    }
    TAZU_JSON_IDENTITY_RECORD(ApiAccountRemoveResponse)
};

}  // namespace tazu::core
