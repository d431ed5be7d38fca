/*
 * Compares, item by item, what the nested 3-D Secure records contribute to a payment's signature.
 * Each tree is built from its leaves up, its customer and payment records go into a
 * ThreeDSecureInfo, and the result is read back as items of path, colon and value. Two orders are
 * kept apart: the container returns items in the order it builds them, while PaymentInfo joins
 * them into its signature string in ascending order. The other tests fix which values give an
 * item: absent and empty texts give none, whereas a number gives one even at zero or below.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/PaymentInfo.h"

namespace tazu::core {
namespace {

// Every field set: texts to "v", numbers to 7.
std::shared_ptr<const ThreeDSecureInfo> fullTree() {
    const std::string v = "v";
    // Seven texts, four numbers and six texts make the seventeen account items; the numbers are
    // activity_day, activity_year, provision_attempts and purchase_number.
    auto account = std::make_shared<const ThreeDSecureAccountInfo>(v, v, v, v, v, v, v, 7, 7, 7, 7, v, v, v, v, v, v);
    auto shipping = std::make_shared<const ThreeDSecureShippingInfo>(v, v, v, v, v, v, v, v, v, v, v);
    auto mpiResult = std::make_shared<const ThreeDSecureMpiResultInfo>(v, v, v);
    // Of the four texts, billing_region_code becomes an item of its own at the top level, while
    // address_match, home_phone and work_phone go under customer_account_info next to the
    // account's items.
    auto customer = std::make_shared<const ThreeDSecureCustomerInfo>(v, v, v, v, account, shipping, mpiResult);
    // Arguments run amount, currency, count, but the items come out as amount, count, currency.
    auto giftCard = std::make_shared<const ThreeDSecureGiftCardInfo>(7, v, 7);
    auto payment = std::make_shared<const ThreeDSecurePaymentInfo>(v, v, v, v, v, giftCard);
    return std::make_shared<const ThreeDSecureInfo>(customer, payment);
}

TEST(ThreeDSecureInfo, FullTreeSignsEveryItemInAscendingOrder) {
    // Written in ascending order and joined below without sorting, so a new item has to go in at
    // its sorted place. Comparison is by character code: address:v stands before address_usage:v
    // because the colon (58) is below the underscore (95).
    const std::vector<std::string> expectedItems = {
        "billing_region_code:v",
        "customer_account_info:customer:account:activity_day:7",
        "customer_account_info:customer:account:activity_year:7",
        "customer_account_info:customer:account:additional:v",
        "customer_account_info:customer:account:age_indicator:v",
        "customer_account_info:customer:account:auth_data:v",
        "customer_account_info:customer:account:auth_method:v",
        "customer_account_info:customer:account:auth_time:v",
        "customer_account_info:customer:account:change_date:v",
        "customer_account_info:customer:account:change_indicator:v",
        "customer_account_info:customer:account:date:v",
        "customer_account_info:customer:account:pass_change_date:v",
        "customer_account_info:customer:account:pass_change_indicator:v",
        "customer_account_info:customer:account:payment_age:v",
        "customer_account_info:customer:account:payment_age_indicator:v",
        "customer_account_info:customer:account:provision_attempts:7",
        "customer_account_info:customer:account:purchase_number:7",
        "customer_account_info:customer:account:suspicious_activity:v",
        "customer_account_info:customer:address_match:v",
        "customer_account_info:customer:home_phone:v",
        "customer_account_info:customer:work_phone:v",
        "customer_mpi_result:customer:mpi_result:acs_operation_id:v",
        "customer_mpi_result:customer:mpi_result:authentication_flow:v",
        "customer_mpi_result:customer:mpi_result:authentication_timestamp:v",
        "customer_shipping:customer:shipping:address:v",
        "customer_shipping:customer:shipping:address_usage:v",
        "customer_shipping:customer:shipping:address_usage_indicator:v",
        "customer_shipping:customer:shipping:city:v",
        "customer_shipping:customer:shipping:country:v",
        "customer_shipping:customer:shipping:delivery_email:v",
        "customer_shipping:customer:shipping:delivery_time:v",
        "customer_shipping:customer:shipping:name_indicator:v",
        "customer_shipping:customer:shipping:postal:v",
        "customer_shipping:customer:shipping:region_code:v",
        "customer_shipping:customer:shipping:type:v",
        "payment_merchant_risk:payment:challenge_indicator:v",
        "payment_merchant_risk:payment:challenge_window:v",
        "payment_merchant_risk:payment:gift_card:amount:7",
        "payment_merchant_risk:payment:gift_card:count:7",
        "payment_merchant_risk:payment:gift_card:currency:v",
        "payment_merchant_risk:payment:preorder_date:v",
        "payment_merchant_risk:payment:preorder_purchase:v",
        "payment_merchant_risk:payment:reorder:v",
    };
    // The payment's own parameters, with hide_saved_wallets present as 0 although the test does
    // not set it. Their names sort before secure_info, which is why the items can simply be
    // appended.
    std::string expected = "hide_saved_wallets:0;payment_amount:1;payment_currency:EUR;payment_id:p;project_id:1";
    for (const auto& item : expectedItems) expected += ";secure_info:" + item;

    auto info = PaymentInfo::create(1, "p", 1, "EUR");
    info->threeDSecureInfo = fullTree();
    EXPECT_EQ(info->getParamsForSignature(), expected);
    // Asks the container directly for its 43 items (1 billing, 20 account, 3 MPI result, 11
    // shipping, 8 payment). Their order is left out because this list is not sorted.
    EXPECT_EQ(info->threeDSecureInfo->getParamsForSignature().size(), expectedItems.size());
}

// The building order is billing region, payment, customer account, shipping, MPI result. In
// ascending order the payment items would come last, so the comparison would fail if the container
// sorted.
TEST(ThreeDSecureInfo, ItemsComeInBuildingOrderUnsorted) {
    auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
    customer->billingRegionCode = "CA";
    // Work phone is assigned before home phone, yet home_phone comes first in the result: the
    // record fixes the order, not the assignments. challengeWindow and reorder below show the
    // same.
    customer->workPhone = "2";
    customer->homePhone = "1";
    customer->mpiResultInfo = std::make_shared<const ThreeDSecureMpiResultInfo>("op");
    // The first and sixth arguments are type and city; the four between are absent and leave no
    // gap in the list.
    customer->shippingInfo = std::make_shared<const ThreeDSecureShippingInfo>("t", std::nullopt, std::nullopt,
                                                                               std::nullopt, std::nullopt, "c");
    auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
    payment->challengeWindow = "w";
    payment->reorder = "r";
    payment->giftCard = std::make_shared<const ThreeDSecureGiftCardInfo>(1, "EUR", 2);
    const ThreeDSecureInfo info(customer, payment);
    EXPECT_EQ(info.getParamsForSignature(), (std::vector<std::string>{
                                                "billing_region_code:CA",
                                                "payment_merchant_risk:payment:reorder:r",
                                                "payment_merchant_risk:payment:challenge_window:w",
                                                "payment_merchant_risk:payment:gift_card:amount:1",
                                                "payment_merchant_risk:payment:gift_card:count:2",
                                                "payment_merchant_risk:payment:gift_card:currency:EUR",
                                                "customer_account_info:customer:home_phone:1",
                                                "customer_account_info:customer:work_phone:2",
                                                "customer_shipping:customer:shipping:type:t",
                                                "customer_shipping:customer:shipping:city:c",
                                                "customer_mpi_result:customer:mpi_result:acs_operation_id:op",
                                            }));
}

struct ItemsCase {
    std::string name;
    std::function<std::shared_ptr<const ThreeDSecureInfo>()> build;
    std::vector<std::string> expected;
};

TEST(ThreeDSecureInfo, PresenceRulesOfItems) {
    const std::vector<ItemsCase> cases = {
        {"default container has no parts and no items", [] { return ThreeDSecureInfo::makeDefault(); }, {}},
        {"gift card zero and negative numbers sign, empty currency does not",
         [] {
             auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
             // Amount 0 and count -1 are present numbers and give items; the empty currency counts
             // as no value, so two of the three fields show up.
             payment->giftCard = std::make_shared<const ThreeDSecureGiftCardInfo>(0, "", -1);
             return std::make_shared<const ThreeDSecureInfo>(nullptr, payment);
         },
         {"payment_merchant_risk:payment:gift_card:amount:0", "payment_merchant_risk:payment:gift_card:count:-1"}},
        {"customer with only shipping gives no account items",
         [] {
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             // The fourth and fifth arguments are the usage indicator and the usage. No
             // customer_account_info item appears, since neither phones, address match nor account
             // are set.
             customer->shippingInfo = std::make_shared<const ThreeDSecureShippingInfo>(
                 std::nullopt, std::nullopt, std::nullopt, "1", "2");
             return std::make_shared<const ThreeDSecureInfo>(customer);
         },
         {"customer_shipping:customer:shipping:address_usage_indicator:1",
          "customer_shipping:customer:shipping:address_usage:2"}},
        {"account numbers sign at zero and below, empty texts do not",
         [] {
             auto account = std::make_shared<ThreeDSecureAccountInfo>();
             account->additional = "";
             account->activityDay = -1;
             account->purchaseNumber = 0;
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             customer->addressMatch = "";
             customer->accountInfo = account;
             return std::make_shared<const ThreeDSecureInfo>(customer);
         },
         {"customer_account_info:customer:account:purchase_number:0",
          "customer_account_info:customer:account:activity_day:-1"}},
        {"values are written unchanged",
         [] {
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             // Holds the characters that separate items and path parts, plus a blank at each end;
             // the expected item has them without escaping or trimming.
             customer->billingRegionCode = " a;b:c ";
             return std::make_shared<const ThreeDSecureInfo>(customer);
         },
         {"billing_region_code: a;b:c "}},
        {"empty parts contribute nothing",
         [] {
             // Unlike in the first row, the parts exist here; they just have nothing set, and the
             // result is the same empty list.
             auto customer = std::make_shared<ThreeDSecureCustomerInfo>();
             customer->accountInfo = ThreeDSecureAccountInfo::makeDefault();
             customer->shippingInfo = ThreeDSecureShippingInfo::makeDefault();
             customer->mpiResultInfo = ThreeDSecureMpiResultInfo::makeDefault();
             auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
             payment->giftCard = ThreeDSecureGiftCardInfo::makeDefault();
             return std::make_shared<const ThreeDSecureInfo>(customer, payment);
         },
         {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.build()->getParamsForSignature(), c.expected) << c.name;
    }
}

TEST(ThreeDSecureInfo, DefaultsHoldNothing) {
    const auto container = ThreeDSecureInfo::makeDefault();
    EXPECT_EQ(container->threeDSecureCustomerInfo, nullptr);
    EXPECT_EQ(container->threeDSecurePaymentInfo, nullptr);
    // The variable keeps the first record alive, so its address cannot be reused and the two
    // pointers can be compared reliably.
    EXPECT_NE(container, ThreeDSecureInfo::makeDefault());  // a new record each time
    EXPECT_EQ(ThreeDSecureCustomerInfo::makeDefault()->accountInfo, nullptr);
    EXPECT_EQ(ThreeDSecurePaymentInfo::makeDefault()->giftCard, nullptr);
    EXPECT_TRUE(ThreeDSecurePaymentInfo::makeDefault()->getParamsForPaymentRiskSignature().empty());
    EXPECT_TRUE(ThreeDSecureGiftCardInfo::makeDefault()->getParamsForSignature().empty());
}

TEST(ThreeDSecureInfo, GiftCardItemsAreAmountCountCurrency) {
    // Called on its own, the gift card gives bare keys; the longer path is put in front higher up,
    // so amount:500 here would appear there as payment_merchant_risk:payment:gift_card:amount:500.
    const ThreeDSecureGiftCardInfo giftCard(500, "USD", 2);
    EXPECT_EQ(giftCard.getParamsForSignature(), (std::vector<std::string>{"amount:500", "count:2", "currency:USD"}));
}

}  // namespace
}  // namespace tazu::core
