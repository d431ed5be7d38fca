/*
 * Covers the recipient record, whose fields are all optional texts, in its JSON form and in its
 * conversion to the core record. Both ways must keep an empty text apart from an absent one.
 */
#include "zelvoSDK/records/RecipientInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvoSDK {
namespace {

// Each field has a value, and the state code is empty on purpose to show that empty is not treated
// as missing.
RecipientInfo fullRecipient() {
    return RecipientInfo{.walletId = "w-1",
                         .walletOwner = "Ann Lee",
                         .pan = "4111111111111111",
                         .cardHolder = "ANN LEE",
                         .country = "DE",
                         .stateCode = "",
                         .city = "Berlin",
                         .address = "Main 1"};
}

TEST(RecipientInfo, EncodesOnlyTheFieldsThatHoldAValueInFieldOrder) {
    EXPECT_EQ((RecipientInfo{.walletId = "w", .pan = "4111"}).toJson().dump(), R"({"wallet_id":"w","pan":"4111"})");
    EXPECT_EQ(fullRecipient().toJson().dump(),
              R"({"wallet_id":"w-1","wallet_owner":"Ann Lee","pan":"4111111111111111","card_holder":"ANN LEE",)"
              R"("country":"DE","state_code":"","city":"Berlin","address":"Main 1"})");
    EXPECT_EQ(RecipientInfo{}.toJson().dump(), "{}");
}

TEST(RecipientInfo, RoundTripsAndReadsMissingOrNullAsNothing) {
    const auto decoded = RecipientInfo::fromJson(fullRecipient().toJson());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value(), fullRecipient());

    // The null city reads as absent, and "CITY" is an unknown key, so its number is ignored.
    const auto sparse = RecipientInfo::fromJsonText(R"({"city": null, "CITY": 1, "other": {"a": 1}})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse.value(), RecipientInfo{});
}

TEST(RecipientInfo, RefusesATextMemberOfAnotherKind) {
    // In the last case both members are wrong. The address comes first in the text, but the wallet
    // owner is reported because fields are checked in record order.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"city": 5})", "city"},
        {R"({"pan": 4111111111111111})", "pan"},
        {R"({"wallet_id": ["w"]})", "wallet_id"},
        {R"({"address": {}, "wallet_owner": false})", "wallet_owner"},
    };
    for (const auto& [text, key] : cases) {
        const auto decoded = RecipientInfo::fromJsonText(text);
        ASSERT_FALSE(decoded) << text;
        EXPECT_EQ(decoded.error().kind, DecodingError::Kind::TypeMismatch) << text;
        EXPECT_EQ(decoded.error().key, key) << text;
    }
    EXPECT_FALSE(RecipientInfo::fromJsonText("null"));
    EXPECT_FALSE(RecipientInfo::fromJsonText("{"));
}

TEST(RecipientInfo, CoreRecordTakesTheCoreArgumentOrderAndNoNames) {
    const auto core = makeCoreRecipientInfo(fullRecipient());
    EXPECT_EQ(core->walletOwner, "Ann Lee");
    EXPECT_EQ(core->walletId, "w-1");
    EXPECT_EQ(core->country, "DE");
    EXPECT_EQ(core->pan, "4111111111111111");
    EXPECT_EQ(core->cardHolder, "ANN LEE");
    EXPECT_EQ(core->address, "Main 1");
    EXPECT_EQ(core->city, "Berlin");
    EXPECT_EQ(core->stateCode, "");
    // The recipient record has no first or last name to pass on, so both must stay absent.
    EXPECT_EQ(core->firstName, std::nullopt);
    EXPECT_EQ(core->lastName, std::nullopt);

    // With a single field set, a value that landed in a neighbouring field would show at once.
    const auto ownerOnly = makeCoreRecipientInfo(RecipientInfo{.walletOwner = "Bo"});
    EXPECT_EQ(ownerOnly->walletOwner, "Bo");
    EXPECT_EQ(ownerOnly->walletId, std::nullopt);
    EXPECT_EQ(ownerOnly->country, std::nullopt);
}

}  // namespace
}  // namespace zelvoSDK
