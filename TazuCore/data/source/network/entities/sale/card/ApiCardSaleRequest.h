#pragma once

#include <string_view>

#include "TazuCore/data/source/network/entities/card/ApiCardSale.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardRequest.h"

namespace tazu::core {

// Body of "/card/sale" and "/card/auth": a sale and an authorisation with a new card
// build the same record; only the path tells them apart.
struct ApiCardSaleRequest : ApiCardRequestOf<ApiCardSaleRequest, ApiCardSale> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiCardSaleRequest";

    using ApiCardRequestOf::ApiCardRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiCardSaleRequest)
};

}  // namespace tazu::core
