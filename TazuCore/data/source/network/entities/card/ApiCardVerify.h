/*
 * Describes the verification card as the typed card of ApiBaseNewCard plus one number.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/card/ApiBaseNewCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "card" of a card verification: a new-card sale payload without the save flag.
struct ApiCardVerify : ApiBaseNewCard {
    // Uses the same wire key as the field of this name in ApiCardSale, so a change to one probably
    // concerns both.
    std::optional<std::int32_t> storedCardType;

    ApiCardVerify() = default;
    ApiCardVerify(std::optional<std::string> cvv, std::optional<std::string> pan, std::optional<std::int32_t> year,
                  std::optional<std::int32_t> month, std::optional<std::string> cardHolder,
                  std::optional<std::int32_t> storedCardType);

    static constexpr auto jsonSpec() {
        using R = ApiCardVerify;
        // The base lists chain, so the keys run "cvv", "pan", "year", "month", "card_holder",
        // "stored_card_type".
        return json::record<R, ApiBaseNewCard>("com.corvanel.tazu.core.data.source.network.entities.card.ApiCardVerify",
                                               json::key<&R::storedCardType>("storedCardType", "stored_card_type"));
    }
    TAZU_JSON_VALUE_RECORD(ApiCardVerify)
};

}  // namespace tazu::core
