#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "zelvoSDK/Export.h"
#include "TazuCore/domain/entities/RecipientInfo.h"
#include "zelvoSDK/records/DecodingError.h"
#include "zelvoSDK/records/Result.h"

namespace zelvoSDK {

// The payment's recipient as the host supplies it: a wallet, a card and an address. Texts are
// stored unchecked. PaymentOptions holds it shared, so later changes reach the running flow.
struct ZELVO_EXPORT RecipientInfo {
    std::optional<std::string> walletId{};
    std::optional<std::string> walletOwner{};
    std::optional<std::string> pan{};
    std::optional<std::string> cardHolder{};
    std::optional<std::string> country{};
    std::optional<std::string> stateCode{};
    std::optional<std::string> city{};
    std::optional<std::string> address{};

    // "wallet_id", "wallet_owner", "pan", "card_holder", "country", "state_code", "city",
    // "address", in this order; a field holding nothing is left out.
    nlohmann::ordered_json toJson() const;
    // Missing and null members give nothing; a member that is not a text is an error.
    static Result<RecipientInfo, DecodingError> fromJson(const nlohmann::ordered_json& json);
    static Result<RecipientInfo, DecodingError> fromJsonText(std::string_view text);

    bool operator==(const RecipientInfo&) const = default;
};

// The core's record, in the core's own argument order (wallet owner first); it never carries a
// first or last name.
std::shared_ptr<const tazu::core::RecipientInfo> makeCoreRecipientInfo(const RecipientInfo& recipient);

}  // namespace zelvoSDK
