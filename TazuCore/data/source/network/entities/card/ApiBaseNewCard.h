#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of the payloads that carry a card typed by the customer: after "cvv" come the number,
// the expiry year, then the month, and the holder's name, all masked in every text form. Each
// payload takes them in its own constructor, so they count in its equality.
struct ApiBaseNewCard : ApiBaseCard {
    std::optional<std::string> pan;
    std::optional<std::int32_t> year;
    std::optional<std::int32_t> month;
    std::optional<std::string> cardHolder;

    static constexpr auto jsonSpec() {
        using R = ApiBaseNewCard;
        return json::record<R, ApiBaseCard>(
            "com.corvanel.tazu.core.data.source.network.entities.card.ApiBaseNewCard",
            json::key<&R::pan>("pan").secret().abstractProperty(),
            json::key<&R::year>("year").secret().abstractProperty(),
            json::key<&R::month>("month").secret().abstractProperty(),
            json::key<&R::cardHolder>("cardHolder", "card_holder").secret().abstractProperty());
    }

protected:
    ApiBaseNewCard() = default;
    ApiBaseNewCard(std::optional<std::string> cvv, std::optional<std::string> pan, std::optional<std::int32_t> year,
                   std::optional<std::int32_t> month, std::optional<std::string> cardHolder);
};

}  // namespace tazu::core
