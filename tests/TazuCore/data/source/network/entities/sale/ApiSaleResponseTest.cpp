/*
 * Pins how a sale acknowledgement is read from JSON, and what its equality, hash and text form
 * take into account. The first test hands expectReads a table of inputs with the JSON expected
 * back, or the key at which a read has to fail; the second compares responses built directly.
 */
#include "TazuCore/data/source/network/entities/sale/ApiSaleResponse.h"

#include <gtest/gtest.h>

#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/data/source/network/entities/WireReads.h"

namespace tazu::core {
namespace {

TEST(ApiSaleResponse, ReadsTheAcknowledgement) {
    // An absent object stays absent and an empty one stays an empty object, so the two remain
    // distinguishable after reading.
    test::expectReads<ApiSaleResponse>({
        {"empty", "{}", "{}"},
        {"project id as a number reads as its digits",
         R"({"status":"success","request":{"request_id":"r","general":{"project_id":627,"payment_id":"p"}}})",
         R"({"status":"success","request":{"request_id":"r","general":{"project_id":"627","payment_id":"p"}}})"},
        {"return url object", R"({"acs_return_url":{"return_url":"https://r"}})",
         R"({"acs_return_url":{"return_url":"https://r"}})"},
        {"empty return url object", R"({"acs_return_url":{}})", R"({"acs_return_url":{}})"},
        {"object as a request id", R"({"request":{"request_id":{}}})", "", "key 'request_id'"},
        {"array as general", R"({"request":{"general":[]}})", "", "key 'general'"},
    });
}

TEST(ApiSaleResponse, EqualityAndTextFormCoverOwnPropertiesOnly) {
    ApiSaleResponse a({ApiSaleRequestResponseObject{"r", std::nullopt}}, std::nullopt);
    ApiSaleResponse b = a;
    // Neither status nor errors enters the comparison, so a and b stay equal with the same hash
    // until acsReturnUrl differs.
    b.status = "success";
    b.errors = std::vector<std::string>{"e"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.acsReturnUrl = ApiAcsReturnUrl{"x"};
    EXPECT_NE(a, b);
    EXPECT_EQ(a.toString(), "ApiSaleResponse(request=ApiSaleRequestResponseObject(requestId=r, general=null), "
                            "acsReturnUrl=null)");
}

}  // namespace
}  // namespace tazu::core
