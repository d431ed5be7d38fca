// The serial forms of the host's records (payment parameters, recipient, recurrent and 3-D
// Secure data) and of the 3-D Secure pages: their keys, what an absent key reads as, and what a
// writer leaves out when it does not write default values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/PaymentInfoSerial.h"
#include "TazuCore/domain/entities/RecipientInfoSerial.h"
#include "TazuCore/domain/entities/RecurrentInfoSerial.h"
#include "TazuCore/domain/entities/threeDSecure/AcsPageSerial.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfoSerial.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageSerial.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

// Absent optional values are left out by this instance too: it writes defaults such as false or
// true, but none of the expected texts holds a null.
const Json kShared;  // the session's instance: writes default values
// A field equal to its default is dropped here, while a required key is still written whatever it
// holds.
const Json kNoDefaults(Json::Settings{.encodeDefaults = false});

// The default signature keys in the order they are written. They sit at the top level of the
// payment object, so this is a bare fragment without braces or a trailing comma, ready to be
// placed before the closing brace.
constexpr const char* kFixedSignatureKeys =
    R"("PROJECT_ID":"project_id","PAYMENT_ID":"payment_id","PAYMENT_AMOUNT":"payment_amount",)"
    R"("PAYMENT_DESCRIPTION":"payment_description","PAYMENT_CURRENCY":"payment_currency",)"
    R"("CUSTOMER_ID":"customer_id","REGION_CODE":"region_code","TOKEN_CODE":"account_token",)"
    R"("LANGUAGE_CODE":"language_code","FORCE_PAYMENT_METHOD_CODE":"force_payment_method",)"
    R"("HIDE_SAVE_WALLETS_CODE":"hide_saved_wallets")";

// A sparse tree: most arguments are absent, and the ones given include -1 and an empty string,
// which must be written because they are present. The arguments are positional, so a new
// constructor parameter shifts which key a value lands under.
std::shared_ptr<const ThreeDSecureInfo> sampleThreeDSecure() {
    auto account = std::make_shared<const ThreeDSecureAccountInfo>(std::nullopt, "01", std::nullopt, std::nullopt,
                                                                   std::nullopt, std::nullopt, std::nullopt, 3,
                                                                   std::nullopt, -1);
    auto shipping = std::make_shared<const ThreeDSecureShippingInfo>(std::nullopt, std::nullopt, std::nullopt,
                                                                     std::nullopt, std::nullopt, "");
    auto customer = std::make_shared<const ThreeDSecureCustomerInfo>("Y", std::nullopt, std::nullopt, "CA", account,
                                                                     shipping);
    auto gift = std::make_shared<const ThreeDSecureGiftCardInfo>(500, "EUR", 2);
    auto payment = std::make_shared<const ThreeDSecurePaymentInfo>("01", std::nullopt, std::nullopt, std::nullopt,
                                                                   std::nullopt, gift);
    return std::make_shared<const ThreeDSecureInfo>(customer, payment);
}
// The text both instances must produce for the sample tree. The empty city appears because the
// default is an absent value, not an empty string.
constexpr const char* kSampleThreeDSecureText =
    R"({"threeDSecureCustomerInfo":{"addressMatch":"Y","billingRegionCode":"CA",)"
    R"("accountInfo":{"ageIndicator":"01","purchaseNumber":3,"activityDay":-1},"shippingInfo":{"city":""}},)"
    R"("threeDSecurePaymentInfo":{"reorder":"01","giftCard":{"amount":500,"currency":"EUR","count":2}}})";

struct WriteRow {
    std::string name;
    std::string shared;      // written by the session's instance
    std::string noDefaults;  // written with defaults left out
};

// Encodes one value with both instances and compares whole strings, so key order matters as well
// as content. The checks are non-fatal: a failing row reports its name and the rows after it still
// run.
template <typename Serial>
WriteRow row(std::string name, const Serial& value, std::string shared, std::string noDefaults) {
    EXPECT_EQ(kShared.encodeToString(value), shared) << name;
    EXPECT_EQ(kNoDefaults.encodeToString(value), noDefaults) << name;
    // The strings are moved only after both comparisons have read them.
    return {std::move(name), std::move(shared), std::move(noDefaults)};
}

TEST(DomainSerialForms, WritingKeepsKeyOrderAndLeavesDefaultsOutOnlyWhenAskedTo) {
    auto fresh = PaymentInfo::create(7, "p1", 100, "EUR");
    row("fresh payment info", PaymentInfoSerial::from(*fresh),
        std::string(R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR",)") +
            R"("hideSavedWallets":false,)" + kFixedSignatureKeys + "}",
        R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR"})");

    // Required keys have no default to be compared with, so 0 and an empty string do not make them
    // disappear from the shorter form.
    PaymentInfo zero(0, "", 0, "");
    row("required keys are written even when they hold zero or empty values", PaymentInfoSerial::from(zero),
        std::string(R"({"projectId":0,"paymentId":"","paymentAmount":0,"paymentCurrency":"",)") +
            R"("hideSavedWallets":false,)" + kFixedSignatureKeys + "}",
        R"({"projectId":0,"paymentId":"","paymentAmount":0,"paymentCurrency":""})");

    // Only one of the eleven signature keys is changed, and each is compared with its own default.
    // The instance that omits defaults therefore writes TOKEN_CODE alone.
    PaymentInfo::SignatureKeys keys;
    keys.tokenCode = "token";
    // The empty description is present and is written by both instances; the two absent arguments
    // leave no key at all.
    PaymentInfo full(7, "p1", 100, "EUR", "", "c1", std::nullopt, "tok", "en", std::nullopt, sampleThreeDSecure(),
                     true, "card", "sig", keys);
    // The expected text takes the default key fragment and swaps account_token for token. The 13
    // is the length of account_token and has to change together with that string.
    row("payment info with values, a 3-D Secure tree and one changed key", PaymentInfoSerial::from(full),
        std::string(R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR",)") +
            R"("paymentDescription":"","customerId":"c1","token":"tok","languageCode":"en",)" +
            R"("threeDSecureInfo":)" + kSampleThreeDSecureText +
            R"(,"hideSavedWallets":true,"forcePaymentMethod":"card","signature":"sig",)" +
            std::string(kFixedSignatureKeys).replace(std::string(kFixedSignatureKeys).find("account_token"), 13,
                                                     "token") +
            "}",
        std::string(R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR",)") +
            R"("paymentDescription":"","customerId":"c1","token":"tok","languageCode":"en",)" +
            R"("threeDSecureInfo":)" + kSampleThreeDSecureText +
            R"(,"hideSavedWallets":true,"forcePaymentMethod":"card","signature":"sig","TOKEN_CODE":"token"})");

    // The default for register is true, so leaving it out loses nothing: reading an empty object
    // gives true again.
    row("recurrent info by default", RecurrentInfoSerial(RecurrentInfo()), R"({"register":true})", "{}");
    row("recurrent info that registers nothing", RecurrentInfoSerial(RecurrentInfo(false)), R"({"register":false})",
        R"({"register":false})");
    // The second schedule entry has no values. It must still be written as an empty object, so the
    // list keeps its length and the position of its entries.
    RecurrentInfo scheduled(true, "R", std::nullopt, std::nullopt, "2030", "M", 1, std::nullopt, std::nullopt,
                            std::nullopt, 1000,
                            RecurrentInfo::Schedule{std::make_shared<const RecurrentInfoSchedule>("01-01-2030", 500),
                                                    std::make_shared<const RecurrentInfoSchedule>()});
    row("recurrent info with a schedule", RecurrentInfoSerial(scheduled),
        R"({"register":true,"type":"R","expiryYear":"2030","period":"M","interval":1,"amount":1000,)"
        R"("schedule":[{"date":"01-01-2030","amount":500},{}]})",
        R"({"type":"R","expiryYear":"2030","period":"M","interval":1,"amount":1000,)"
        R"("schedule":[{"date":"01-01-2030","amount":500},{}]})");
    // An empty schedule differs from an absent one. The default is absent, so the empty list is
    // written even when defaults are left out.
    row("an empty schedule stays an empty list",
        RecurrentInfoSerial(RecurrentInfo(true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          RecurrentInfo::Schedule{})),
        R"({"register":true,"schedule":[]})", R"({"schedule":[]})");

    row("recipient with one value", RecipientInfoSerial(RecipientInfo(std::nullopt, "w1")), R"({"walletId":"w1"})",
        R"({"walletId":"w1"})");
    row("recipient without values", RecipientInfoSerial(RecipientInfo()), "{}", "{}");

    row("3-D Secure tree", ThreeDSecureInfoSerial(*sampleThreeDSecure()), kSampleThreeDSecureText,
        kSampleThreeDSecureText);
    row("3-D Secure container by default", ThreeDSecureInfoSerial(*ThreeDSecureInfo::makeDefault()), "{}", "{}");

    // The first page type is the default, so it shows up in one form and vanishes from the other;
    // the reading test turns an empty object back into the same type.
    row("page by default", ThreeDSecurePageSerial::from(ThreeDSecurePage()), R"({"type":"THREE_DS_1"})", "{}");
    row("challenge page",
        ThreeDSecurePageSerial::from(
            ThreeDSecurePage("<html/>", "https://acs.test/c", std::nullopt, ThreeDSecurePageType::ThreeDs2Challenge)),
        R"({"content":"<html/>","loadUrl":"https://acs.test/c","type":"THREE_DS_2_CHALLENGE"})",
        R"({"content":"<html/>","loadUrl":"https://acs.test/c","type":"THREE_DS_2_CHALLENGE"})");

    auto acs = std::make_shared<const Acs>(std::nullopt, std::nullopt, std::nullopt, "https://shop.test/term");
    // The default return address is not a constant but is taken from the term address of the same
    // page. Here none is passed, so the value equals its default and only the instance that writes
    // defaults includes it.
    row("ACS page whose return address is its term address", AcsPageSerial::from(AcsPage("<p/>", nullptr, "", acs)),
        R"({"content":"<p/>","errorMessage":"","acs":{"termUrl":"https://shop.test/term"},)"
        R"("returnUrl":"https://shop.test/term"})",
        R"({"content":"<p/>","errorMessage":"","acs":{"termUrl":"https://shop.test/term"}})");
    // This return address differs from the term address, so it is no longer a default and both
    // instances must write it.
    row("ACS page with a return address of its own",
        AcsPageSerial::from(AcsPage(std::nullopt, nullptr, std::nullopt, acs, "https://shop.test/back")),
        R"({"acs":{"termUrl":"https://shop.test/term"},"returnUrl":"https://shop.test/back"})",
        R"({"acs":{"termUrl":"https://shop.test/term"},"returnUrl":"https://shop.test/back"})");
}

// Covers the other direction: optional keys fall back to defaults, while a missing required key is
// an error. Each result is asserted before it is dereferenced.
TEST(DomainSerialForms, ReadingFillsDefaultsAndRequiresThePaymentIdentity) {
    auto minimal = kShared.decodeFromString<PaymentInfoSerial>(
        R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR"})");
    ASSERT_TRUE(minimal.ok()) << minimal.error().message;
    auto info = minimal->toPaymentInfo();
    EXPECT_EQ(info->projectId, 7);
    EXPECT_EQ(info->paymentAmount, 100);
    // These test presence, not content, so an optional filled with an empty string would fail here
    // too.
    EXPECT_FALSE(info->customerId || info->token || info->signature || info->forcePaymentMethod);
    EXPECT_EQ(info->threeDSecureInfo, nullptr);
    EXPECT_FALSE(info->hideSavedWallets);
    EXPECT_EQ(info->signatureKeys(), PaymentInfo::SignatureKeys{});

    auto renamed = kShared.decodeFromString<PaymentInfoSerial>(
        R"({"projectId":7,"paymentId":"p1","paymentAmount":100,"paymentCurrency":"EUR","PROJECT_ID":"pid"})");
    ASSERT_TRUE(renamed.ok());
    EXPECT_EQ(renamed->toPaymentInfo()->signatureKeys().projectId, "pid");
    // The renamed key has to reach the signature parameters: PROJECT_ID read as pid and a
    // projectId of 7 give the piece pid:7.
    EXPECT_NE(renamed->toPaymentInfo()->getParamsForSignature().find("pid:7"), std::string::npos);

    auto missing = kShared.decodeFromString<PaymentInfoSerial>(R"({"projectId":7,"paymentId":"p1","paymentAmount":1})");
    ASSERT_FALSE(missing.ok());
    // A missing currency is not replaced by an empty string, and the error message has to name the
    // key that was not found.
    EXPECT_NE(missing.error().message.find("paymentCurrency"), std::string::npos) << missing.error().message;

    auto recurrent = kShared.decodeFromString<RecurrentInfoSerial>("{}");
    ASSERT_TRUE(recurrent.ok());
    EXPECT_TRUE(recurrent->register_);
    EXPECT_FALSE(recurrent->type || recurrent->interval || recurrent->amount || recurrent->schedule);

    auto recipient = kShared.decodeFromString<RecipientInfoSerial>(R"({"walletId":"w1"})");
    ASSERT_TRUE(recipient.ok());
    EXPECT_EQ(recipient->walletId, "w1");
    EXPECT_FALSE(recipient->walletOwner || recipient->pan || recipient->lastName);

    // A snake_case key is not a key of this form; null and an absent key are both absent.
    auto account = kShared.decodeFromString<ThreeDSecureAccountInfoSerial>(
        R"({"purchaseNumber":3,"purchase_number":9,"activityDay":null})");
    ASSERT_TRUE(account.ok());
    // The unknown key with the value 9 neither overrides the 3 nor makes reading fail.
    EXPECT_EQ(account->purchaseNumber, 3);
    EXPECT_FALSE(account->activityDay || account->ageIndicator);
    // For a nested object, null reads as a null pointer, not as an object with empty fields.
    auto container = kShared.decodeFromString<ThreeDSecureInfoSerial>(R"({"threeDSecureCustomerInfo":null})");
    ASSERT_TRUE(container.ok());
    EXPECT_EQ(container->threeDSecureCustomerInfo, nullptr);

    auto page = kShared.decodeFromString<ThreeDSecurePageSerial>("{}");
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page->toThreeDSecurePage()->type, ThreeDSecurePageType::ThreeDs1);
    EXPECT_FALSE(page->content || page->loadUrl || page->returnUrl);

    auto acsPage = kShared.decodeFromString<AcsPageSerial>(R"({"acs":{"termUrl":"https://shop.test/term"}})");
    ASSERT_TRUE(acsPage.ok());
    auto built = acsPage->toAcsPage();
    // The text has no return address, so reading applies the same rule as writing and takes the
    // term address.
    EXPECT_EQ(built->returnUrl, "https://shop.test/term");
    EXPECT_EQ(built->error, nullptr);
}

TEST(DomainSerialForms, ValuesOfTheWrongKindFailReading) {
    // A word, a number out of range and a list. 4294967296 is 2 to the power of 32; cut to 32 bits
    // it would become 0, so it has to be refused, not wrapped.
    const std::vector<std::string> accountTexts = {R"({"purchaseNumber":"three"})", R"({"purchaseNumber":4294967296})",
                                                   R"({"purchaseNumber":[]})"};
    for (const auto& text : accountTexts) {
        EXPECT_FALSE(kShared.decodeFromString<ThreeDSecureAccountInfoSerial>(text).ok()) << text;
    }
    // Type names are matched exactly, including case. An unknown name is an error and does not
    // fall back to the default type, which applies only when the key is absent.
    for (const std::string text : {R"({"type":"three_ds_1"})", R"({"type":"THREE_DS_3"})"}) {
        EXPECT_FALSE(kShared.decodeFromString<ThreeDSecurePageSerial>(text).ok()) << text;
    }
    // An object where a list belongs, then a list where an object belongs. Neither is treated as
    // absent, unlike the null accepted for a nested object above.
    EXPECT_FALSE(kShared.decodeFromString<RecurrentInfoSerial>(R"({"schedule":{}})").ok());
    EXPECT_FALSE(kShared.decodeFromString<ThreeDSecureInfoSerial>(R"({"threeDSecurePaymentInfo":[]})").ok());
}

TEST(DomainSerialForms, WhatIsWrittenReadsBackToTheSameText) {
    PaymentInfo full(7, "p1", 100, "EUR", "d", "c1", "CA", "tok", "en", "r", sampleThreeDSecure(), true, "card",
                     "sig");
    // Each instance reads its own output. The shorter text carries no signature keys, so reading
    // has to restore their defaults.
    for (const Json* json : {&kShared, &kNoDefaults}) {
        const std::string text = json->encodeToString(PaymentInfoSerial::from(full));
        auto read = json->decodeFromString<PaymentInfoSerial>(text);
        ASSERT_TRUE(read.ok()) << text;
        auto again = read->toPaymentInfo();
        EXPECT_EQ(json->encodeToString(PaymentInfoSerial::from(*again)), text);
        // Equal texts alone would not reveal a field that was dropped on the first write, since it
        // would be missing from both. Comparing with the original object catches such a loss for
        // the values that enter the signature parameters.
        EXPECT_EQ(again->getParamsForSignature(), full.getParamsForSignature());
    }
}

}  // namespace
}  // namespace tazu::core
