/*
 * Gives payments with a saved card their request body, with ApiSavedCardSale as the payload of the
 * shared template.
 */
#pragma once

#include <string_view>

#include "TazuCore/data/source/network/entities/card/ApiSavedCardSale.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardRequest.h"

namespace tazu::core {

// Body of "/card/sale-saved" and "/card/auth-saved".
struct ApiSavedCardSaleRequest : ApiCardRequestOf<ApiSavedCardSaleRequest, ApiSavedCardSale> {
    // Names this record, not the payload, which is a type of its own.
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiSavedCardSaleRequest";

    using ApiCardRequestOf::ApiCardRequestOf;
    TAZU_JSON_VALUE_RECORD(ApiSavedCardSaleRequest)
};

}  // namespace tazu::core
