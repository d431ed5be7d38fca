/*
 * Gives the verify call its request body, with ApiCardVerify as the payload written under "card".
 */
#pragma once

#include <string_view>

#include "TazuCore/data/source/network/entities/card/ApiCardVerify.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardRequest.h"

namespace tazu::core {

// Body of "/card/verify".
struct ApiCardVerifyRequest : ApiCardRequestOf<ApiCardVerifyRequest, ApiCardVerify> {
    // Has to be a constant expression, since the template passes it on inside a constexpr
    // jsonSpec.
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiCardVerifyRequest";

    using ApiCardRequestOf::ApiCardRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiCardVerifyRequest)
};

}  // namespace tazu::core
