/*
 * Gives the tokenize call its request body by putting ApiCardTokenize into the shared card request
 * template.
 */
#pragma once

#include <string_view>

#include "TazuCore/data/source/network/entities/card/ApiCardTokenize.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardRequest.h"

namespace tazu::core {

// Body of "/card/tokenize".
struct ApiCardTokenizeRequest : ApiCardRequestOf<ApiCardTokenizeRequest, ApiCardTokenize> {
    static constexpr std::string_view kSerialName =
        "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiCardTokenizeRequest";

    using ApiCardRequestOf::ApiCardRequestOf;
    // Equality covers the card and the customer, not the payment metadata inherited from
    // ApiSaleRequest.
    TAZU_JSON_VALUE_RECORD(ApiCardTokenizeRequest)
};

}  // namespace tazu::core
