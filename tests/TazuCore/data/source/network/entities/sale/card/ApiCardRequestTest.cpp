/*
 * Pins the bodies of the card requests: a full card, a saved card, a card token, verification and
 * tokenizing. The tables run each request through the same steps, metadata first, then writing,
 * then the session id, and compare the complete text. The remaining tests fix which properties are
 * left out when null and which ones decide equality, so that a change to a request record shows up
 * either in its body or in its comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleTokenRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardTokenizeRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardVerifyRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiSavedCardSaleRequest.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::kMetadataMembers;
using wire::withMetadata;
using wire::withSessionId;
using wire::written;

// Has to stay in step with kCustomerMember, which is this map's JSON text. Members are written in
// the order listed here and not sorted, so email comes before billing; the nested object checks
// that a customer value may have its own members.
const JsonObjectMap kCardCustomer{{"email", "a@b.c"}, {"billing", {{"city", "Riga"}}}};
constexpr const char* kCustomerMember = R"("customer":{"email":"a@b.c","billing":{"city":"Riga"}})";

struct CardBodyRow {
    std::string call;
    std::string body;
    std::string expected;
};

// The bodies as sent: metadata, then the card, then the customer, then the session id.
TEST(ApiCardRequestTest, EveryCardCallsBodyAsSent) {
    const std::string meta = kMetadataMembers;
    const std::string customer = kCustomerMember;
    const auto sale = withMetadata(
        ApiCardSaleRequest(ApiCardSale("123", "4111111111111111", 2031, 1, "JOHN DOE", true, 3), kCardCustomer));
    // The saved card id 987654321012 does not fit in 32 bits, whose unsigned limit is 4294967295,
    // so the row also guards against narrowing the id. Year, month, id and stored card type are
    // written as numbers, the card number and cvv as strings. A null argument, such as the last
    // one of the verify card or the first one of the tokenize card, leaves no key behind.
    const std::vector<CardBodyRow> rows = {
        {"/card/sale and /card/auth", withSessionId(written(sale)),
         "{" + meta +
             R"("card":{"cvv":"123","pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE",)"
             R"("save":true,"stored_card_type":3},)" +
             customer + R"(,"sid":"S-1"})"},
        {"/card/sale-saved and /card/auth-saved",
         withSessionId(
             written(withMetadata(ApiSavedCardSaleRequest(ApiSavedCardSale("123", 987654321012), kCardCustomer)))),
         "{" + meta + R"("card":{"cvv":"123","id":987654321012},)" + customer + R"(,"sid":"S-1"})"},
        {"/card/sale-token and /card/auth-token",
         withSessionId(
             written(withMetadata(ApiCardSaleTokenRequest(ApiCardSaleToken("123", "tok-1"), kCardCustomer)))),
         "{" + meta + R"("card":{"cvv":"123","account_token":"tok-1"},)" + customer + R"(,"sid":"S-1"})"},
        // Verify and tokenize get no recipient from the pay repository; their metadata ends at "recurring".
        {"/card/verify", withSessionId(written([] {
             // withMetadata fills in a recipient too, so it is cleared afterwards; otherwise the
             // body would carry a recipient member between recurring and card.
             auto r = withMetadata(ApiCardVerifyRequest(
                 ApiCardVerify("123", "4111111111111111", 2031, 1, "JOHN DOE", std::nullopt), JsonObjectMap{}));
             r.recipient.reset();
             return r;
         }())),
         R"({"payment_id":"P-1","receipt_data":"rcpt","recurring":{"register":false,"type":"R"},)"
         R"("card":{"cvv":"123","pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE"},)"
         R"("customer":{},"sid":"S-1"})"},
        {"/card/tokenize",
         withSessionId(written(ApiCardTokenizeRequest(
             ApiCardTokenize(std::nullopt, "4111111111111111", 2031, 1, "JOHN DOE"), std::nullopt))),
         R"({"card":{"pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE"},"sid":"S-1"})"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.body, row.expected) << row.call;
}

TEST(ApiCardRequestTest, LeavesOutWhatIsNullAndNeverWritesSid) {
    // These bodies do not pass through withSessionId, so they show what the request writes by
    // itself, and no sid appears. Null is the sole reason for a missing key here: false, an empty
    // string and an empty customer map are all written.
    const std::vector<CardBodyRow> rows = {
        {"nothing set", written(ApiCardSaleRequest()), "{}"},
        {"only the card",
         written(ApiCardSaleRequest(ApiCardSale("1", "4", 1, 2, "H", false, std::nullopt), std::nullopt)),
         R"({"card":{"cvv":"1","pan":"4","year":1,"month":2,"card_holder":"H","save":false}})"},
        {"only an empty customer", written(ApiSavedCardSaleRequest(std::nullopt, JsonObjectMap{})),
         R"({"customer":{}})"},
        {"metadata set before the card", written([] {
             // The metadata is assigned after the card is passed in, yet it is written first: the
             // order comes from the record and not from the order of assignment.
             ApiCardSaleTokenRequest r(ApiCardSaleToken("1", "t"), std::nullopt);
             r.receiptData = "";
             return r;
         }()),
         R"({"receipt_data":"","card":{"cvv":"1","account_token":"t"}})"},
        {"customer values of any JSON kind",
         written(ApiCardVerifyRequest(std::nullopt, JsonObjectMap{{"n", 1}, {"b", false}, {"l", {1, "x"}}})),
         R"({"customer":{"n":1,"b":false,"l":[1,"x"]}})"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.body, row.expected) << row.call;
}

TEST(ApiCardRequestTest, SaleAndAuthFromTheSameDataAreOneBody) {
    // Sale and auth (and their saved and token variants) share one record; only the path differs.
    const auto build = [] {
        // Each call of build makes a new object, so the equality check below compares values and
        // not one object with itself.
        return withMetadata(
            ApiCardSaleRequest(ApiCardSale("1", "4", 2031, 1, "H", false, std::nullopt), kCardCustomer));
    };
    EXPECT_EQ(written(build()), written(build()));
    EXPECT_EQ(build(), build());
}

TEST(ApiCardRequestTest, EqualityLooksAtCardAndCustomerOnly) {
    const auto card = ApiSavedCardSale("1", 5);
    ApiSavedCardSaleRequest a(card, kCardCustomer);
    ApiSavedCardSaleRequest b(card, kCardCustomer);
    // Payment id, recurring data and session id differ from here on, and equality and hash must
    // ignore all three. The checks that follow change the card or the customer and expect
    // inequality.
    b.paymentId = "other";
    b.recurring = ApiRecurrentInfo();
    b.sid = "S-2";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, ApiSavedCardSaleRequest(ApiSavedCardSale("2", 5), kCardCustomer));
    EXPECT_NE(a, ApiSavedCardSaleRequest(card, JsonObjectMap{}));
    EXPECT_NE(a, ApiSavedCardSaleRequest(card, std::nullopt));
}

}  // namespace
}  // namespace tazu::core
