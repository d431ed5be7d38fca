/*
 * Checks how a PaymentInfo stores its values and how getParamsForSignature turns them into one
 * text of key:value entries joined by semicolons. Most expectations sit in a table whose rows
 * build an object through a lambda and give the exact text, so a changed key, order or skipping
 * rule shows up as a string difference. The other tests cover the values create leaves absent, the
 * constructor's argument order, edits made through a shared pointer, and sorting under replaced
 * key names. The objects are mutable, and the text reflects the values held at the time of the
 * call.
 */
#include "TazuCore/domain/entities/PaymentInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

// Builds nested 3-D Secure data with values at several depths for the first row of the signature
// table. The gift card alone yields three entries (amount 500, count 2, currency USD). They are
// expected ahead of reorder, although reorder is set first here, because the entries are sorted by
// their path.
std::shared_ptr<const ThreeDSecureInfo> workedExampleSecureInfo() {
    auto account = std::make_shared<ThreeDSecureAccountInfo>();
    account->purchaseNumber = 3;
    auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
    customer->billingRegionCode = "CA";
    customer->accountInfo = account;
    auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
    payment->reorder = "01";
    payment->giftCard = std::make_shared<const ThreeDSecureGiftCardInfo>(500, "USD", 2);
    return std::make_shared<const ThreeDSecureInfo>(customer, payment);
}

TEST(PaymentInfo, CreateLeavesEveryOptionalValueAbsent) {
    const auto info = PaymentInfo::create(7, "p1", 100, "EUR");
    EXPECT_EQ(info->projectId, 7);
    EXPECT_EQ(info->paymentId, "p1");
    EXPECT_EQ(info->paymentAmount, 100);
    EXPECT_EQ(info->paymentCurrency, "EUR");
    EXPECT_FALSE(info->paymentDescription);
    EXPECT_FALSE(info->customerId);
    EXPECT_FALSE(info->regionCode);
    EXPECT_FALSE(info->token);
    EXPECT_FALSE(info->languageCode);
    EXPECT_FALSE(info->receiptData);
    EXPECT_FALSE(info->threeDSecureInfo);
    EXPECT_FALSE(info->hideSavedWallets);
    EXPECT_FALSE(info->forcePaymentMethod);
    EXPECT_FALSE(info->signature);
    // The keys are compared as a whole set, so this covers each key name at once: create takes no
    // keys and must fall back on the default-built set.
    EXPECT_EQ(info->signatureKeys(), PaymentInfoSignatureKeys{});
}

TEST(PaymentInfo, ConstructorKeepsEachValueInItsOwnProperty) {
    const auto secure = ThreeDSecureInfo::makeDefault();
    // Many neighbouring parameters accept text, so two swapped arguments would still compile. A
    // different text in each position makes such a swap fail below.
    const PaymentInfo info(1, "id", 2, "cur", "desc", "cust", "reg", "tok", "lang", "receipt", secure, true, "force",
                           "sig");
    EXPECT_EQ(info.paymentDescription, "desc");
    EXPECT_EQ(info.customerId, "cust");
    EXPECT_EQ(info.regionCode, "reg");
    EXPECT_EQ(info.token, "tok");
    EXPECT_EQ(info.languageCode, "lang");
    EXPECT_EQ(info.receiptData, "receipt");
    // Shared pointers compare by address, so this expects the very object passed in, not an equal
    // copy.
    EXPECT_EQ(info.threeDSecureInfo, secure);
    EXPECT_TRUE(info.hideSavedWallets);
    EXPECT_EQ(info.forcePaymentMethod, "force");
    EXPECT_EQ(info.signature, "sig");
}

struct SignatureCase {
    std::string name;
    // Construction is put off until the loop reaches the row, and a lambda body lets a row set
    // fields after calling create.
    std::function<std::shared_ptr<PaymentInfo>()> build;
    std::string expected;
};

// Main entries are sorted by key and the secure_info entries follow them. An absent value gives no
// entry, and neither does an empty payment id, but an empty currency or force method keeps its key
// with nothing after the colon. hide_saved_wallets is written as 0 or 1, so false still gives an
// entry.
TEST(PaymentInfo, SignatureTextFollowsInclusionAndSortRules) {
    const std::vector<SignatureCase> cases = {
        {"worked example",
         [] {
             // The customer id is empty and the region and token are absent, so none of them is in
             // the expected text. The receipt and the signature do have values here, yet they are
             // left out as well.
             auto info = std::make_shared<PaymentInfo>(77, "A-1", 250, "EUR", "Tea", "", std::nullopt, std::nullopt, "en",
                                                       "receipt", workedExampleSecureInfo(), true, "", "signed");
             return info;
         },
         "force_payment_method:;hide_saved_wallets:1;language_code:en;payment_amount:250;payment_currency:EUR;"
         "payment_description:Tea;payment_id:A-1;project_id:77;"
         "secure_info:billing_region_code:CA;"
         "secure_info:customer_account_info:customer:account:purchase_number:3;"
         "secure_info:payment_merchant_risk:payment:gift_card:amount:500;"
         "secure_info:payment_merchant_risk:payment:gift_card:count:2;"
         "secure_info:payment_merchant_risk:payment:gift_card:currency:USD;"
         "secure_info:payment_merchant_risk:payment:reorder:01"},
        {"created only", [] { return PaymentInfo::create(7, "p1", 100, "EUR"); },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7"},
        {"empty payment id has no entry", [] { return PaymentInfo::create(7, "", 100, "EUR"); },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;project_id:7"},
        {"empty currency keeps its entry", [] { return PaymentInfo::create(7, "p1", 100, ""); },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:;payment_id:p1;project_id:7"},
        {"negative numbers keep their sign", [] { return PaymentInfo::create(-3, "p1", -9000000000, "EUR"); },
         "hide_saved_wallets:0;payment_amount:-9000000000;payment_currency:EUR;payment_id:p1;project_id:-3"},
        {"empty optional texts are skipped, empty force method is not",
         [] {
             // The six texts from description to receipt are empty instead of absent and leave no
             // trace. The last argument, also empty, still produces force_payment_method: at the
             // front.
             return std::make_shared<PaymentInfo>(7, "p1", 100, "EUR", "", "", "", "", "", "", nullptr, false, "");
         },
         "force_payment_method:;hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7"},
        {"every main entry, token first",
         [] {
             // The token is written under account_token, which sorts it to the front even though
             // it is the fourth of the optional arguments.
             return std::make_shared<PaymentInfo>(7, "p1", 100, "EUR", "d", "c", "r", "t", "l", "receipt", nullptr, true,
                                                  "card");
         },
         "account_token:t;customer_id:c;force_payment_method:card;hide_saved_wallets:1;language_code:l;"
         "payment_amount:100;payment_currency:EUR;payment_description:d;payment_id:p1;project_id:7;region_code:r"},
        {"separators inside values are written unchanged",
         [] {
             // The format has no escaping: the id a;b:c is expected as payment_id:a;b:c. Adding
             // any would change the text that gets signed.
             auto info = PaymentInfo::create(7, "a;b:c", 100, "EUR");
             info->paymentDescription = "x:y;z";
             return info;
         },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_description:x:y;z;payment_id:a;b:c;"
         "project_id:7"},
        {"3-D Secure data without a signable value adds nothing",
         [] {
             // All the nested objects exist, but their texts are empty and their numbers absent.
             // The expected text equals that of a payment with no secure data, without a trailing
             // semicolon, so the separator must depend on there being an entry, not on the pointer
             // being set.
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             customer->billingRegionCode = "";
             customer->accountInfo = ThreeDSecureAccountInfo::makeDefault();
             customer->shippingInfo = std::make_shared<const ThreeDSecureShippingInfo>("");
             auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
             payment->giftCard = std::make_shared<const ThreeDSecureGiftCardInfo>(std::nullopt, "");
             auto info = PaymentInfo::create(7, "p1", 100, "EUR");
             info->threeDSecureInfo = std::make_shared<const ThreeDSecureInfo>(customer, payment);
             return info;
         },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7"},
        {"secure items follow the main entries even when they sort lower",
         [] {
             // The bare path billing_region_code would sort ahead of hide_saved_wallets. The
             // expected text has it last, after region_code:zz, so the secure items must not be
             // merged into the main sort by their path.
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             customer->billingRegionCode = "CA";
             auto info = PaymentInfo::create(7, "p1", 100, "EUR");
             info->regionCode = "zz";
             info->threeDSecureInfo = std::make_shared<const ThreeDSecureInfo>(customer);
             return info;
         },
         "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7;region_code:zz;"
         "secure_info:billing_region_code:CA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.build()->getParamsForSignature(), c.expected) << c.name;
    }
}

TEST(PaymentInfo, SignatureTextSeesLaterChangesToSignedValuesOnly) {
    const auto info = PaymentInfo::create(7, "p1", 100, "EUR");
    // Copying the shared pointer does not copy the payment, so edits through info are seen through
    // stored.
    const std::shared_ptr<PaymentInfo> stored = info;  // what the session store keeps
    const std::string before = stored->getParamsForSignature();

    // Neither value belongs to the signed text. A signature that counted as part of its own input
    // would alter the text it was made from.
    info->receiptData = "receipt";
    info->signature = "sig";
    EXPECT_EQ(stored->getParamsForSignature(), before);
    // Proves that the edits reached the shared object, so the unchanged text above is not the
    // result of stored being a separate copy.
    EXPECT_EQ(stored->receiptData, "receipt");

    // One edit adds an entry that was absent before, the other turns an existing 0 into 1.
    info->languageCode = "de";
    info->hideSavedWallets = true;
    EXPECT_EQ(stored->getParamsForSignature(),
              "hide_saved_wallets:1;language_code:de;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7");
}

// Gives two entries non-ASCII key names and expects the region before the customer. A plain
// std::string comparison goes by UTF-8 bytes and would put them the other way round. The ASCII
// keys stay in front under either order.
TEST(PaymentInfo, SignatureKeysSortInUtf16CodeUnitOrder) {
    // U+1F600 is written with surrogates (D83D...) and so sorts before U+E000 in UTF-16, although
    // its UTF-8 lead byte F0 is above EE.
    PaymentInfoSignatureKeys keys;
    keys.customerId = "\xEE\x80\x80";      // U+E000
    keys.regionCode = "\xF0\x9F\x98\x80";  // U+1F600
    const PaymentInfo info(7, "p1", 100, "EUR", std::nullopt, "c", "r", std::nullopt, std::nullopt, std::nullopt,
                           nullptr, false, std::nullopt, std::nullopt, keys);
    EXPECT_EQ(info.getParamsForSignature(),
              "hide_saved_wallets:0;payment_amount:100;payment_currency:EUR;payment_id:p1;project_id:7;"
              "\xF0\x9F\x98\x80:r;\xEE\x80\x80:c");
}

}  // namespace
}  // namespace tazu::core
