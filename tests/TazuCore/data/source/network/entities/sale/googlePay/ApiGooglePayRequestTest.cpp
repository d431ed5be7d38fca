/*
 * Pins the JSON bodies of the Google Pay sale, auth and verify requests and how each type
 * compares. Sale and auth carry the payment metadata in front of their own members, verify goes
 * without it, and the session id is appended to the written text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/sale/googlePay/ApiGooglePayRequest.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::kMetadataMembers;
using wire::withMetadata;
using wire::withSessionId;
using wire::written;

const JsonObjectMap kGooglePayCustomer{{"phone", "+100"}};

struct GooglePayBodyRow {
    std::string call;
    std::string body;
    std::string expected;
};

// The merchant id travels as "google_merchant_id", between "recipient" and "token".
TEST(ApiGooglePayRequestTest, EveryGooglePayCallsBodyAsSent) {
    const std::string meta = kMetadataMembers;
    // The metadata text ends in a comma, so google_merchant_id can follow it directly. Verify
    // passes an empty customer map, which is written as {}; a null customer or a null environment
    // leaves its key out.
    const std::vector<GooglePayBodyRow> rows = {
        {"/google-pay/sale",
         withSessionId(written(withMetadata(ApiGooglePaySaleRequest("m-1", "gtok", "prod", kGooglePayCustomer)))),
         "{" + meta +
             R"("google_merchant_id":"m-1","token":"gtok","environment":"prod","customer":{"phone":"+100"},"sid":"S-1"})"},
        {"/google-pay/auth",
         withSessionId(written(withMetadata(ApiGooglePayAuthRequest("m-1", "gtok", "test", kGooglePayCustomer)))),
         "{" + meta +
             R"("google_merchant_id":"m-1","token":"gtok","environment":"test","customer":{"phone":"+100"},"sid":"S-1"})"},
        {"/google-pay/verify",
         withSessionId(written(ApiGooglePayVerifyRequest("m-1", "gtok", "test", JsonObjectMap{}))),
         R"({"google_merchant_id":"m-1","token":"gtok","environment":"test","customer":{},"sid":"S-1"})"},
        {"null environment left out", written(ApiGooglePaySaleRequest("m-1", "gtok", std::nullopt, std::nullopt)),
         R"({"google_merchant_id":"m-1","token":"gtok"})"},
        {"nothing set", written(ApiGooglePayAuthRequest()), "{}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.body, row.expected) << row.call;
        // The exact comparison above already fails on an extra key; this check also states the
        // rule itself, that the property's own name must not reach the body. The search is case
        // sensitive, so google_merchant_id does not match it.
        EXPECT_EQ(row.body.find("merchantId"), std::string::npos) << row.call;
    }
}

TEST(ApiGooglePayRequestTest, SaleComparesByValueTheOthersByIdentity) {
    // Merchant id, token and environment each take part in a sale request's equality: changing any
    // one of them makes it unequal.
    const ApiGooglePaySaleRequest a("m", "t", "prod", kGooglePayCustomer);
    EXPECT_EQ(a, ApiGooglePaySaleRequest("m", "t", "prod", kGooglePayCustomer));
    EXPECT_NE(a, ApiGooglePaySaleRequest("n", "t", "prod", kGooglePayCustomer));
    EXPECT_NE(a, ApiGooglePaySaleRequest("m", "t", "test", kGooglePayCustomer));
    // Two separate auth or verify requests are unequal even when built from the same arguments, or
    // from none.
    EXPECT_FALSE(ApiGooglePayAuthRequest("m", "t", "prod", kGooglePayCustomer) ==
                 ApiGooglePayAuthRequest("m", "t", "prod", kGooglePayCustomer));
    EXPECT_FALSE(ApiGooglePayVerifyRequest() == ApiGooglePayVerifyRequest());
}

}  // namespace
}  // namespace tazu::core
