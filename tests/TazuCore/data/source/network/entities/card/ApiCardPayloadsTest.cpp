/*
 * Pins down three views of the card payload records: the JSON they write, their equality and hash,
 * and their masked text form. The JSON and text tests build rows that already hold the produced
 * string, so their closing loops merely compare. No session id appears here, because written()
 * returns the record's own keys only.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/card/ApiCardSale.h"
#include "TazuCore/data/source/network/entities/card/ApiCardSaleToken.h"
#include "TazuCore/data/source/network/entities/card/ApiCardTokenize.h"
#include "TazuCore/data/source/network/entities/card/ApiCardVerify.h"
#include "TazuCore/data/source/network/entities/card/ApiSavedCardSale.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

// body holds the finished output, JSON in one test and toString() in the other; what is only a
// label for the failure message.
struct BodyRow {
    std::string what;
    std::string body;
    std::string expected;
};

// Year and month are both integers passed side by side, so swapping them would still compile. Rows
// with different values for the two, such as 1 and 2, catch a swap.
TEST(ApiCardPayloadsTest, WriteTheirKeysInOrderWithYearBeforeMonth) {
    // Absent values drop their key, while zero, false and empty ones are kept: stored_card_type 0,
    // save false and cvv "" all appear in the output. 4294967296 * 3 + 7 gives 12884901895, which
    // does not fit in 32 bits. INT64_MAX must come out digit for digit; passed through a double it
    // would be rounded up to 9223372036854775808.
    const std::vector<BodyRow> rows = {
        {"sale", written(ApiCardSale("123", "4111111111111111", 2031, 1, "JOHN DOE", true, 3)),
         R"({"cvv":"123","pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE","save":true,)"
         R"("stored_card_type":3})"},
        {"sale keeps a false save flag, no stored-card type",
         written(ApiCardSale("123", "4111111111111111", 2031, 12, "JOHN DOE", false, std::nullopt)),
         R"({"cvv":"123","pan":"4111111111111111","year":2031,"month":12,"card_holder":"JOHN DOE","save":false})"},
        {"sale with stored-card type 0 (present, not absent)", written(ApiCardSale("1", "4", 1, 2, "H", false, 0)),
         R"({"cvv":"1","pan":"4","year":1,"month":2,"card_holder":"H","save":false,"stored_card_type":0})"},
        {"texts are copied as given, empty ones included",
         written(ApiCardSale("", " 4111 ", 2031, 1, "", false, std::nullopt)),
         R"({"cvv":"","pan":" 4111 ","year":2031,"month":1,"card_holder":"","save":false})"},
        {"verify", written(ApiCardVerify("123", "4111111111111111", 2031, 1, "JOHN DOE", 6)),
         R"({"cvv":"123","pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE","stored_card_type":6})"},
        {"verify without stored-card type",
         written(ApiCardVerify("123", "4111111111111111", 2031, 1, "JOHN DOE", std::nullopt)),
         R"({"cvv":"123","pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE"})"},
        {"tokenize never has cvv", written(ApiCardTokenize(std::nullopt, "4111111111111111", 2031, 1, "JOHN DOE")),
         R"({"pan":"4111111111111111","year":2031,"month":1,"card_holder":"JOHN DOE"})"},
        {"saved card id above 2^32", written(ApiSavedCardSale("123", std::int64_t{4294967296} * 3 + 7)),
         R"({"cvv":"123","id":12884901895})"},
        {"saved card id at the 64-bit limit", written(ApiSavedCardSale("1", INT64_MAX)),
         R"({"cvv":"1","id":9223372036854775807})"},
        {"token", written(ApiCardSaleToken("123", "tok-abc")), R"({"cvv":"123","account_token":"tok-abc"})"},
        {"all absent", written(ApiCardSale()), "{}"},
    };
    // A mismatch does not end the loop, so one run names each failing row.
    for (const auto& row : rows) EXPECT_EQ(row.body, row.expected) << row.what;
}

TEST(ApiCardPayloadsTest, EqualityCountsCvvAndEveryProperty) {
    // Baseline for the comparisons with sale below, which change one argument at a time: first the
    // cvv, later the save flag.
    const ApiCardSale sale("123", "4111", 2031, 1, "H", true, std::nullopt);
    EXPECT_EQ(sale, ApiCardSale("123", "4111", 2031, 1, "H", true, std::nullopt));
    // Equal records must share a hash. The reverse is not asserted here, as different records may
    // collide.
    EXPECT_EQ(sale.hashCode(), ApiCardSale("123", "4111", 2031, 1, "H", true, std::nullopt).hashCode());
    EXPECT_NE(sale, ApiCardSale("124", "4111", 2031, 1, "H", true, std::nullopt));
    // Swapping year and month is a different card.
    EXPECT_NE(ApiCardSale("1", "4", 1, 12, "H", true, std::nullopt),
              ApiCardSale("1", "4", 12, 1, "H", true, std::nullopt));
    EXPECT_NE(sale, ApiCardSale("123", "4111", 2031, 1, "H", false, std::nullopt));
    // Same cvv with different ids, then same token with different cvvs: either difference alone
    // breaks equality.
    EXPECT_NE(ApiSavedCardSale("1", 2), ApiSavedCardSale("1", 3));
    EXPECT_NE(ApiCardSaleToken("1", "a"), ApiCardSaleToken("2", "a"));
}

TEST(ApiCardPayloadsTest, TextFormNamesThePropertiesButShowsNoCardData) {
    // The text form uses property names such as cardHolder, not the JSON key card_holder. A
    // present card value prints as *** and an absent one as null, so the tokenize row shows
    // cvv=null next to pan=***. The saved card id, save flag and stored-card type are printed in
    // clear.
    const std::vector<BodyRow> rows = {
        {"sale", ApiCardSale("737", "4111111111111111", 2031, 7, "JOHN DOE", true, 3).toString(),
         "ApiCardSale(cvv=***, pan=***, year=***, month=***, cardHolder=***, save=true, storedCardType=3)"},
        {"verify", ApiCardVerify("737", "4111111111111111", 2031, 7, "JOHN DOE", std::nullopt).toString(),
         "ApiCardVerify(cvv=***, pan=***, year=***, month=***, cardHolder=***, storedCardType=null)"},
        {"tokenize", ApiCardTokenize(std::nullopt, "4111111111111111", 2031, 7, "JOHN DOE").toString(),
         "ApiCardTokenize(cvv=null, pan=***, year=***, month=***, cardHolder=***)"},
        {"saved", ApiSavedCardSale("737", 42).toString(), "ApiSavedCardSale(cvv=***, id=42)"},
        {"token", ApiCardSaleToken("737", "tok-abc").toString(), "ApiCardSaleToken(cvv=***, accountToken=***)"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.body, row.expected) << row.what;
}

}  // namespace
}  // namespace tazu::core
