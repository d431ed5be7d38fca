/*
 * Ties the ApiCardSaleToken payload to the shared card request template, which supplies the two
 * fields, the constructors and the JSON table.
 */
#pragma once

#include <string_view>

#include "TazuCore/data/source/network/entities/card/ApiCardSaleToken.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardRequest.h"

namespace tazu::core {

// Body of "/card/sale-token" and "/card/auth-token".
struct ApiCardSaleTokenRequest : ApiCardRequestOf<ApiCardSaleTokenRequest, ApiCardSaleToken> {
    // The template's jsonSpec reads this constant through Self, so its name must stay.
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiCardSaleTokenRequest";

    using ApiCardRequestOf::ApiCardRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiCardSaleTokenRequest)
};

}  // namespace tazu::core
