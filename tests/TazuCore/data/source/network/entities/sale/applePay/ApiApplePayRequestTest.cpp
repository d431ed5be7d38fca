/*
 * Pins the JSON bodies of the Apple Pay sale, auth and verify requests and the way each type
 * compares. Requests are built, given metadata where the call has it, written, and then completed
 * with the session id, which therefore comes last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/sale/applePay/ApiApplePayRequest.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::kMetadataMembers;
using wire::withMetadata;
using wire::withSessionId;
using wire::written;

const JsonObjectMap kCustomer{{"email", "a@b.c"}};

struct ApplePayBodyRow {
    std::string call;
    std::string body;
    std::string expected;
};

TEST(ApiApplePayRequestTest, EveryApplePayCallsBodyAsSent) {
    const std::string meta = kMetadataMembers;
    // The metadata text already ends in a comma, so the token follows it directly. A token that is
    // itself JSON travels as an escaped string, not as a nested object. An empty customer map is
    // written as {}, while a null one drops the key.
    const std::vector<ApplePayBodyRow> rows = {
        {"/apple-pay/sale", withSessionId(written(withMetadata(ApiApplePaySaleRequest("{\"pk\":1}", kCustomer)))),
         "{" + meta + R"("token":"{\"pk\":1}","customer":{"email":"a@b.c"},"sid":"S-1"})"},
        {"/apple-pay/auth", withSessionId(written(withMetadata(ApiApplePayAuthRequest("tok", kCustomer)))),
         "{" + meta + R"("token":"tok","customer":{"email":"a@b.c"},"sid":"S-1"})"},
        // Verify gets no recipient from the pay repository.
        {"/apple-pay/verify", withSessionId(written(ApiApplePayVerifyRequest("tok", JsonObjectMap{}))),
         R"({"token":"tok","customer":{},"sid":"S-1"})"},
        {"nothing set", written(ApiApplePaySaleRequest()), "{}"},
        {"no customer list", written(ApiApplePayAuthRequest("tok", std::nullopt)), R"({"token":"tok"})"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.body, row.expected) << row.call;
}

TEST(ApiApplePayRequestTest, SaleComparesByValueTheOthersByIdentity) {
    ApiApplePaySaleRequest a("tok", kCustomer);
    ApiApplePaySaleRequest b("tok", kCustomer);
    // The payment id is metadata and has no part in equality or hash; token and customer do.
    b.paymentId = "P-2";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, ApiApplePaySaleRequest("tok2", kCustomer));
    EXPECT_NE(a, ApiApplePaySaleRequest("tok", std::nullopt));

    // Auth and verify requests equal nothing but themselves, so the positive check needs one
    // object on both sides; two requests with the same arguments are unequal.
    const auto auth = std::make_shared<const ApiApplePayAuthRequest>("tok", kCustomer);
    EXPECT_EQ(*auth, *auth);
    EXPECT_FALSE(*auth == ApiApplePayAuthRequest("tok", kCustomer));
    EXPECT_FALSE(ApiApplePayVerifyRequest("tok", kCustomer) == ApiApplePayVerifyRequest("tok", kCustomer));
}

}  // namespace
}  // namespace tazu::core
