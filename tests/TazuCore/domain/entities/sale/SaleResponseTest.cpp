/*
 * Checks equality, hash and text form of a sale response. Its four texts compare by content, while
 * the return url record compares by identity, so two responses with the same url can still differ.
 * The hash and the text form take the fields in the same order, with an absent one counting as 0
 * and printed as null.
 */
#include "TazuCore/domain/entities/sale/SaleResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tazu::core {
namespace {

TEST(SaleResponse, EqualOverItsTextsWithTheReturnUrlRecordByIdentity) {
    const auto returnUrl = std::make_shared<const AcsReturnUrl>("https://shop.example/back");
    // Holds the same url as returnUrl but is a separate object, so the row that uses it must
    // compare unequal.
    const auto sameText = std::make_shared<const AcsReturnUrl>("https://shop.example/back");
    const SaleResponse base("success", "r1", "42", "p1", returnUrl);
    struct Row {
        const char* what;
        SaleResponse other;
        bool equal;
    };
    // After the first row, each row changes one field against base, so a field left out of the
    // comparison fails a row of its own.
    const std::vector<Row> table{
        {"same texts, same return url record", SaleResponse("success", "r1", "42", "p1", returnUrl), true},
        {"same texts, another record with the same url", SaleResponse("success", "r1", "42", "p1", sameText), false},
        {"no return url record", SaleResponse("success", "r1", "42", "p1", nullptr), false},
        {"other status", SaleResponse("decline", "r1", "42", "p1", returnUrl), false},
        {"absent request id", SaleResponse("success", std::nullopt, "42", "p1", returnUrl), false},
        {"empty project id", SaleResponse("success", "r1", "", "p1", returnUrl), false},
        {"other payment id", SaleResponse("success", "r1", "42", "p2", returnUrl), false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(base == row.other, row.equal);
        // Equal responses must have equal hashes. Unequal ones may share a hash, so nothing is
        // asked of them.
        if (row.equal) {
            EXPECT_EQ(base.hashCode(), row.other.hashCode());
        }
    }
    const SaleResponse empty(std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr);
    // Two absent texts are equal, and so are two null records.
    EXPECT_EQ(empty, SaleResponse(std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr));
}

TEST(SaleResponse, HashCombinesTheFieldsInOrderTimes31WithAbsentAsZero) {
    EXPECT_EQ(SaleResponse(std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr).hashCode(), 0);
    // "a" hashes to 97; one step later it is multiplied by 31 once per following field.
    EXPECT_EQ(SaleResponse(std::nullopt, std::nullopt, std::nullopt, "a", nullptr).hashCode(), 97 * 31);
    // Two fields follow projectId, so 97 is multiplied by 31 twice and gives 93217, against 3007
    // for the same text in paymentId. The position of a text therefore changes the hash.
    EXPECT_EQ(SaleResponse(std::nullopt, std::nullopt, "a", std::nullopt, nullptr).hashCode(), 97 * 31 * 31);
}

TEST(SaleResponse, TextFormListsTheFiveFields) {
    EXPECT_EQ(SaleResponse("success", std::nullopt, "42", "p1", nullptr).toString(),
              "SaleResponse(status=success, requestId=null, projectId=42, paymentId=p1, acsReturnUrl=null)");
    const std::string withUrl =
        SaleResponse(std::nullopt, "r1", std::nullopt, std::nullopt, std::make_shared<const AcsReturnUrl>()).toString();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix. What follows the @ is not fixed and stays out of the check.
    EXPECT_EQ(withUrl.rfind("SaleResponse(status=null, requestId=r1, projectId=null, paymentId=null, "
                            "acsReturnUrl=AcsReturnUrl@",
                            0),
              0u)
        << withUrl;
}

}  // namespace
}  // namespace tazu::core
