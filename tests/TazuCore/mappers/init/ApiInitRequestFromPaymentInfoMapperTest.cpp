/*
 * Checks the /init request body that is built from a PaymentInfo and from 3-D Secure data given
 * apart from it. The 3-D Secure data go to the mapper's constructor, the payment info goes to
 * transform, and written serialises the result for an exact comparison. Further tests cover the
 * request's text form, which masks the signature and the token, and the reading of a request from
 * JSON, which fails when a required value is missing.
 */
#include "TazuCore/mappers/init/ApiInitRequestFromPaymentInfoMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

// The constructor arguments go by position and many neighbours are strings, so a swap would still
// compile. The distinct values, such as C-1 for the customer and US for the region, make a swap
// show up in the bodies below. The receipt text rcpt is set so that its absence from the body
// means something.
std::shared_ptr<PaymentInfo> fullPaymentInfo(std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo = nullptr) {
    return std::make_shared<PaymentInfo>(123, "P-1", 1000, "USD", "Shoes", "C-1", "US", "tok", "en", "rcpt",
                                         std::move(threeDSecureInfo), true, "card", "sig");
}

// Leaves the other customer values absent, so billing_region_code is the sole key expected in
// secure_info.
std::shared_ptr<const ThreeDSecureInfo> regionOnly(std::string region) {
    return std::make_shared<const ThreeDSecureInfo>(
        std::make_shared<const ThreeDSecureCustomerInfo>(std::nullopt, std::nullopt, std::nullopt, std::move(region)));
}

// "/init" carries no session id, so the written record is the body sent.
TEST(ApiInitRequestFromPaymentInfoMapperTest, BodyAsSent) {
    struct Row {
        std::string what;
        std::shared_ptr<PaymentInfo> paymentInfo;
        // Null leaves secure_info out of the body, while an object with nothing set is sent as {}.
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo;
        std::string body;
    };
    // Empty strings are not absent values: their keys are sent with empty text, whereas the
    // optional keys are left out for a PaymentInfo made by create.
    const auto empties = std::make_shared<PaymentInfo>(1, "", 0, "", "", "", "", "", "", "", nullptr, false, "", "");
    // The keys follow the request's own order, not that of the PaymentInfo arguments:
    // payment_description is written before payment_currency although the currency is passed
    // first. The amount 3000000000000 lies above 2147483647, the largest signed 32-bit number, so
    // narrowing it at some step would change the body. The wallet flag is written even when it is
    // false.
    const std::vector<Row> rows = {
        {"the four fixed values and the wallet flag", PaymentInfo::create(7, "P-7", 500, "EUR"), nullptr,
         R"({"project_id":7,"payment_id":"P-7","payment_amount":500,"payment_currency":"EUR",)"
         R"("hide_saved_wallets":false})"},
        {"every value; the token as account_token, no receipt data", fullPaymentInfo(), nullptr,
         R"({"project_id":123,"payment_id":"P-1","payment_amount":1000,"payment_description":"Shoes",)"
         R"("payment_currency":"USD","customer_id":"C-1","region_code":"US","signature":"sig",)"
         R"("account_token":"tok","language_code":"en","force_payment_method":"card","hide_saved_wallets":true})"},
        {"empty texts are sent as empty strings", empties, nullptr,
         R"({"project_id":1,"payment_id":"","payment_amount":0,"payment_description":"","payment_currency":"",)"
         R"("customer_id":"","region_code":"","signature":"","account_token":"","language_code":"",)"
         R"("force_payment_method":"","hide_saved_wallets":false})"},
        {"an amount beyond 32 bits", PaymentInfo::create(-1, "P", 3000000000000, "JPY"), nullptr,
         R"({"project_id":-1,"payment_id":"P","payment_amount":3000000000000,"payment_currency":"JPY",)"
         R"("hide_saved_wallets":false})"},
        {"3-D Secure data with nothing set", PaymentInfo::create(7, "P-7", 500, "EUR"), ThreeDSecureInfo::makeDefault(),
         R"({"project_id":7,"payment_id":"P-7","payment_amount":500,"payment_currency":"EUR",)"
         R"("hide_saved_wallets":false,"secure_info":{}})"},
        {"3-D Secure data with a billing region", PaymentInfo::create(7, "P-7", 500, "EUR"), regionOnly("US"),
         R"({"project_id":7,"payment_id":"P-7","payment_amount":500,"payment_currency":"EUR",)"
         R"("hide_saved_wallets":false,"secure_info":{"billing_region_code":"US"}})"},
        // Only the data the mapper was made with count, not those the payment info holds.
        {"the payment info's own 3-D Secure data are not read", fullPaymentInfo(regionOnly("GB")), nullptr,
         R"({"project_id":123,"payment_id":"P-1","payment_amount":1000,"payment_description":"Shoes",)"
         R"("payment_currency":"USD","customer_id":"C-1","region_code":"US","signature":"sig",)"
         R"("account_token":"tok","language_code":"en","force_payment_method":"card","hide_saved_wallets":true})"},
    };
    for (const auto& row : rows) {
        const auto body =
            written(ApiInitRequestFromPaymentInfoMapper(row.threeDSecureInfo).transform(*row.paymentInfo));
        EXPECT_EQ(body, row.body) << row.what;
        // For the bodies above, the exact comparison already implies this check and the next. They
        // still fail if an expected body is later changed to hold a session id or receipt data.
        EXPECT_EQ(body.find("\"sid\""), std::string::npos) << row.what;
        EXPECT_EQ(body.find("receipt"), std::string::npos) << row.what;
    }
}

TEST(ApiInitRequestFromPaymentInfoMapperTest, TextFormHidesSignatureAndToken) {
    const auto request = ApiInitRequestFromPaymentInfoMapper(nullptr).transform(*fullPaymentInfo());
    // The real values are sig and tok, yet both print as ***, so a logged request does not reveal
    // them. The customer id is printed as it is, and absent 3-D Secure data print as null.
    EXPECT_EQ(request.toString(),
              "ApiInitRequest(projectId=123, paymentId=P-1, paymentAmount=1000, paymentDescription=Shoes, "
              "paymentCurrency=USD, customerId=C-1, regionCode=US, signature=***, token=***, languageCode=en, "
              "forcePaymentMethod=card, hideSavedWallets=true, secureInfo=null)");
}

TEST(ApiInitRequestTest, ReadingNeedsTheThreeFixedValues) {
    const Json json;
    const auto minimal =
        json.decodeFromString<ApiInitRequest>(R"({"project_id":1,"payment_id":"p","payment_amount":2})");
    // The text after << is evaluated only when the check fails, so error() is not called on a good
    // result.
    ASSERT_TRUE(minimal.ok()) << minimal.error().message;
    // Even payment_currency and hide_saved_wallets may be missing when a request is read, although
    // the bodies written above hold both.
    EXPECT_EQ(*minimal, ApiInitRequest(1, "p", 2, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // The texts in turn lack the amount, set project_id to null and lack project_id. A null counts
    // as no value for a required key, so it fails as a missing key does.
    for (const std::string text :
         {R"({"project_id":1,"payment_id":"p"})", R"({"project_id":null,"payment_id":"p","payment_amount":2})",
          R"({"payment_id":"p","payment_amount":2})"}) {
        EXPECT_FALSE(json.decodeFromString<ApiInitRequest>(text).ok()) << text;
    }
}

}  // namespace
}  // namespace tazu::core
