#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The card of a saved account: its expiry ("MM/YY") and brand code ("visa"). The expiry stays
// out of the text form.
struct ApiSavedAccountAdditionalCard {
    std::optional<std::string> expiry;
    std::optional<std::string> type;

    static constexpr auto jsonSpec() {
        using R = ApiSavedAccountAdditionalCard;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiSavedAccountAdditionalCard",
            json::key<&R::expiry>("expiry").secret(), json::key<&R::type>("type"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSavedAccountAdditionalCard)
};

struct ApiSavedAccountAdditional {
    std::optional<ApiSavedAccountAdditionalCard> card;

    static constexpr auto jsonSpec() {
        using R = ApiSavedAccountAdditional;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiSavedAccountAdditional",
            json::key<&R::card>("card"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSavedAccountAdditional)
};

// One of the customer's saved cards. The provider sends more keys than these; they are skipped.
struct ApiSavedAccount {
    std::optional<std::int64_t> id;
    std::optional<std::string> number;
    std::optional<std::string> type;
    std::optional<std::string> token;
    std::optional<ApiSavedAccountAdditional> additional;

    static constexpr auto jsonSpec() {
        using R = ApiSavedAccount;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.init.ApiSavedAccount",
                               json::key<&R::id>("id"), json::key<&R::number>("number").secret(),
                               json::key<&R::type>("type"), json::key<&R::token>("token").secret(),
                               json::key<&R::additional>("additional"));
    }
    TAZU_JSON_VALUE_RECORD(ApiSavedAccount)
};

}  // namespace tazu::core
