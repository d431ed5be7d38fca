#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The card a payment was made with. The expiry comes as texts ("04", "2024"); only "id" is a
// number. Card data stay out of the text form.
struct ApiAccount {
    std::optional<std::int64_t> id;
    std::optional<std::string> number;
    std::optional<std::string> type;
    std::optional<std::string> cardHolder;
    std::optional<std::string> expiryMonth;
    std::optional<std::string> expiryYear;

    static constexpr auto jsonSpec() {
        using R = ApiAccount;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.customer.account.ApiAccount",
                               json::key<&R::id>("id"), json::key<&R::number>("number").secret(),
                               json::key<&R::type>("type"),
                               json::key<&R::cardHolder>("cardHolder", "card_holder").secret(),
                               json::key<&R::expiryMonth>("expiryMonth", "expiry_month").secret(),
                               json::key<&R::expiryYear>("expiryYear", "expiry_year").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiAccount)
};

}  // namespace tazu::core
