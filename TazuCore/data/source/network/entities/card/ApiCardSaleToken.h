/*
 * Describes a card payload that names the card by a token, so it derives from ApiBaseCard directly
 * and has no number, expiry or holder.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "card" of a sale or authorisation with the merchant's card token.
struct ApiCardSaleToken : ApiBaseCard {
    // Secret like "cvv", so the text form shows neither.
    std::optional<std::string> accountToken;

    ApiCardSaleToken() = default;
    ApiCardSaleToken(std::optional<std::string> cvv, std::optional<std::string> accountToken);

    static constexpr auto jsonSpec() {
        using R = ApiCardSaleToken;
        // The base's key comes first, giving the order "cvv", "account_token".
        return json::record<R, ApiBaseCard>("com.corvanel.tazu.core.data.source.network.entities.card.ApiCardSaleToken",
                                            json::key<&R::accountToken>("accountToken", "account_token").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiCardSaleToken)
};

}  // namespace tazu::core
