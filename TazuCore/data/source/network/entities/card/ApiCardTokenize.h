#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/card/ApiBaseNewCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "card" of a card tokenisation. The pay repository leaves "cvv" null: storing a card
// never sends its security code.
struct ApiCardTokenize : ApiBaseNewCard {
    ApiCardTokenize() = default;
    ApiCardTokenize(std::optional<std::string> cvv, std::optional<std::string> pan, std::optional<std::int32_t> year,
                    std::optional<std::int32_t> month, std::optional<std::string> cardHolder);

    static constexpr auto jsonSpec() {
        return json::record<ApiCardTokenize, ApiBaseNewCard>(
            "com.corvanel.tazu.core.data.source.network.entities.card.ApiCardTokenize");
    }
    TAZU_JSON_VALUE_RECORD(ApiCardTokenize)
};

}  // namespace tazu::core
