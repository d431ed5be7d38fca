#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/card/ApiBaseNewCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "card" of a new-card sale or authorisation: the typed card, whether the provider should
// keep it, and the stored-card type.
struct ApiCardSale : ApiBaseNewCard {
    std::optional<bool> save;
    std::optional<std::int32_t> storedCardType;

    ApiCardSale() = default;
    ApiCardSale(std::optional<std::string> cvv, std::optional<std::string> pan, std::optional<std::int32_t> year,
                std::optional<std::int32_t> month, std::optional<std::string> cardHolder, std::optional<bool> save,
                std::optional<std::int32_t> storedCardType);

    static constexpr auto jsonSpec() {
        using R = ApiCardSale;
        return json::record<R, ApiBaseNewCard>("com.corvanel.tazu.core.data.source.network.entities.card.ApiCardSale",
                                               json::key<&R::save>("save"),
                                               json::key<&R::storedCardType>("storedCardType", "stored_card_type"));
    }
    TAZU_JSON_VALUE_RECORD(ApiCardSale)
};

}  // namespace tazu::core
