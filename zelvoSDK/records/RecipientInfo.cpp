/*
 * Moves a recipient between the host's record, its JSON form and the core's record. The JSON keys
 * are spelled out in both toJson and fromJson, so a renamed key has to change in both.
 */
#include "zelvoSDK/records/RecipientInfo.h"

#include "zelvoSDK/records/JsonRecordCoding.h"

namespace zelvoSDK {

using jsonCoding::Json;

Json RecipientInfo::toJson() const {
    // Starting from an object makes a recipient with no fields give {}; a default Json would be
    // null.
    Json json = Json::object();
    jsonCoding::putIfPresent(json, "wallet_id", walletId);
    jsonCoding::putIfPresent(json, "wallet_owner", walletOwner);
    jsonCoding::putIfPresent(json, "pan", pan);
    jsonCoding::putIfPresent(json, "card_holder", cardHolder);
    jsonCoding::putIfPresent(json, "country", country);
    jsonCoding::putIfPresent(json, "state_code", stateCode);
    jsonCoding::putIfPresent(json, "city", city);
    jsonCoding::putIfPresent(json, "address", address);
    return json;
}

Result<RecipientInfo, DecodingError> RecipientInfo::fromJson(const Json& json) {
    return jsonCoding::decodeObject<RecipientInfo>(json, [](const jsonCoding::ObjectReader& in) {
        // Members are read in the order toJson writes them, so if both "pan" and "city" are
        // malformed, "pan" is met first.
        RecipientInfo recipient;
        recipient.walletId = in.optionalText("wallet_id");
        recipient.walletOwner = in.optionalText("wallet_owner");
        recipient.pan = in.optionalText("pan");
        recipient.cardHolder = in.optionalText("card_holder");
        recipient.country = in.optionalText("country");
        recipient.stateCode = in.optionalText("state_code");
        recipient.city = in.optionalText("city");
        recipient.address = in.optionalText("address");
        return recipient;
    });
}

Result<RecipientInfo, DecodingError> RecipientInfo::fromJsonText(std::string_view text) {
    return jsonCoding::decodeText<RecipientInfo>(text);
}

std::shared_ptr<const tazu::core::RecipientInfo> makeCoreRecipientInfo(const RecipientInfo& r) {
    // Arguments are matched by position and neighbours share one type, so swapping two of them
    // would still compile.
    return std::make_shared<const tazu::core::RecipientInfo>(r.walletOwner, r.walletId, r.country, r.pan,
                                                             r.cardHolder, r.address, r.city, r.stateCode,
                                                             std::nullopt, std::nullopt);
}

}  // namespace zelvoSDK
