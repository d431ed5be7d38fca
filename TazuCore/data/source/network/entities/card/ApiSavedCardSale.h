#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "card" of a sale or authorisation with a saved card: its security code and the saved
// account's id.
struct ApiSavedCardSale : ApiBaseCard {
    std::optional<std::int64_t> id;

    ApiSavedCardSale() = default;
    ApiSavedCardSale(std::optional<std::string> cvv, std::optional<std::int64_t> id);

    static constexpr auto jsonSpec() {
        using R = ApiSavedCardSale;
        return json::record<R, ApiBaseCard>("com.corvanel.tazu.core.data.source.network.entities.card.ApiSavedCardSale",
                                            json::key<&R::id>("id"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSavedCardSale)
};

}  // namespace tazu::core
