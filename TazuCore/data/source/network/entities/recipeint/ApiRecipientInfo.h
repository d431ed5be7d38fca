#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

struct RecipientInfo;

// The "recipient" object of a pay request: who receives the funds of a payout.
struct ApiRecipientInfo {
    std::optional<std::string> walletOwner;
    std::optional<std::string> walletId;
    std::optional<std::string> country;
    std::optional<std::string> pan;
    std::optional<std::string> cardHolder;
    std::optional<std::string> address;
    std::optional<std::string> city;
    std::optional<std::string> stateCode;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;

    ApiRecipientInfo() = default;
    ApiRecipientInfo(std::optional<std::string> walletOwner, std::optional<std::string> walletId,
                     std::optional<std::string> country, std::optional<std::string> pan,
                     std::optional<std::string> cardHolder, std::optional<std::string> address,
                     std::optional<std::string> city, std::optional<std::string> stateCode,
                     std::optional<std::string> firstName, std::optional<std::string> lastName);

    // The ten values of the pay request's recipient, copied one to one. Ten texts in a row are
    // easy to shift by one at a call site, so the copy lives here once.
    static ApiRecipientInfo from(const RecipientInfo& recipient);

    static constexpr auto jsonSpec() {
        using R = ApiRecipientInfo;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.recipeint.ApiRecipientInfo",
            json::key<&R::walletOwner>("walletOwner", "wallet_owner"), json::key<&R::walletId>("walletId", "wallet_id"),
            json::key<&R::country>("country"), json::key<&R::pan>("pan").secret(),
            json::key<&R::cardHolder>("cardHolder", "card_holder").secret(), json::key<&R::address>("address"),
            json::key<&R::city>("city"), json::key<&R::stateCode>("stateCode", "state_code"),
            json::key<&R::firstName>("firstName", "first_name"), json::key<&R::lastName>("lastName", "last_name"));
    }
    TAZU_JSON_VALUE_RECORD(ApiRecipientInfo)
};

}  // namespace tazu::core
