#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "TazuCore/data/source/network/entities/sale/ApiSaleRequest.h"
#include "TazuCore/utils/json/Json.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of the card pay request bodies. It holds nothing itself: each concrete record declares
// "card", typed by its own payload, and then "customer", so that the card comes first on the
// wire.
struct ApiCardRequest : ApiSaleRequest {
    static constexpr auto jsonSpec() {
        return json::record<ApiCardRequest, ApiSaleRequest>(
            "com.corvanel.tazu.core.data.source.network.entities.sale.card.ApiCardRequest");
    }

protected:
    ApiCardRequest() = default;
};

// The two properties that every concrete card request declares: its payload under "card" and
// the customer object under "customer". Self names the concrete record and gives its serial
// name as kSerialName.
template <typename Self, typename Card>
struct ApiCardRequestOf : ApiCardRequest {
    std::optional<Card> card;
    std::optional<JsonObjectMap> customer;

    ApiCardRequestOf() = default;
    ApiCardRequestOf(std::optional<Card> card, std::optional<JsonObjectMap> customer)
        : card(std::move(card)), customer(std::move(customer)) {}

    static constexpr auto jsonSpec() {
        return json::record<Self, ApiCardRequest>(Self::kSerialName, json::key<&Self::card>("card"),
                                                  json::key<&Self::customer>("customer"));
    }
};

}  // namespace tazu::core
