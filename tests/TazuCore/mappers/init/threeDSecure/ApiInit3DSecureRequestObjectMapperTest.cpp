/*
 * Checks how 3-D Secure data becomes the request object, by comparing its written JSON with exact
 * strings. Small builders make the nested input: a customer part and a payment part, each of which
 * may be null. The first test covers when a branch of the object is written or left out, the
 * second fixes the key order with everything set, and the last one decodes JSON back into the
 * request records.
 */
#include "TazuCore/mappers/init/threeDSecure/ApiInit3DSecureRequestObjectMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

// Either part may be null, which stands for an absent part. The two wrappers below fill in the
// null, so that a row shows just the part it is about.
std::shared_ptr<const ThreeDSecureInfo> info(std::shared_ptr<const ThreeDSecureCustomerInfo> customer,
                                             std::shared_ptr<const ThreeDSecurePaymentInfo> payment) {
    return std::make_shared<const ThreeDSecureInfo>(std::move(customer), std::move(payment));
}
std::shared_ptr<const ThreeDSecureInfo> withPayment(std::shared_ptr<const ThreeDSecurePaymentInfo> payment) {
    return info(nullptr, std::move(payment));
}
std::shared_ptr<const ThreeDSecureInfo> withCustomer(std::shared_ptr<const ThreeDSecureCustomerInfo> customer) {
    return info(std::move(customer), nullptr);
}
// T is named by the caller and the argument types are deduced. Trailing constructor arguments can
// be left out where T has defaults for them, as in make<GiftCard>(0), which sets the amount alone.
template <typename T, typename... A>
std::shared_ptr<const T> make(A&&... args) {
    return std::make_shared<const T>(std::forward<A>(args)...);
}
using ThreeDSecurePayment = ThreeDSecurePaymentInfo;
using GiftCard = ThreeDSecureGiftCardInfo;
using Customer = ThreeDSecureCustomerInfo;
using Account = ThreeDSecureAccountInfo;
using Shipping = ThreeDSecureShippingInfo;
using Mpi = ThreeDSecureMpiResultInfo;
// Short form for an unset optional argument, which keeps the long positional constructor calls in
// the rows readable. A null nested record is written as nullptr instead.
constexpr auto none = std::nullopt;

// The purchase number is the eighth constructor argument, so seven unset values come before it. A
// new argument ahead of it would shift n into another field.
std::shared_ptr<const Account> accountWithPurchaseNumber(std::int32_t n) {
    return make<Account>(none, none, none, none, none, none, none, n);
}

struct Row {
    std::string what;
    std::shared_ptr<const ThreeDSecureInfo> info;
    std::string secureInfo;
};

// An empty text doesn't open a branch for most fields, but once something else opens it, the empty
// texts beside it are written too. For example ("", "01", none, "") gives reorder "",
// preorder_purchase "01" and challenge_indicator "", while the unset date stays out. The billing
// region is the exception, since "" is sent even on its own.
TEST(ApiInit3DSecureRequestObjectMapperTest, BuildsABranchOnlyWhenItsPartCarriesAValue) {
    // Nested records differ in what their mere presence does. A gift card or an account with
    // nothing set still opens its branch and leaves an empty inner object, as in {"payment":{}},
    // whereas shipping with nothing set leaves no trace. Numbers count as values even when they
    // are zero, so an amount of 0 is written.
    const std::vector<Row> rows = {
        {"both parts absent", info(nullptr, nullptr), "{}"},
        {"parts with nothing set", info(Customer::makeDefault(), ThreeDSecurePayment::makeDefault()), "{}"},
        {"parts with only empty texts",
         info(make<Customer>("", "", "", std::nullopt, nullptr, make<Shipping>("", ""), make<Mpi>("", "", "")),
              make<ThreeDSecurePayment>("", "", "", "", "")),
         "{}"},
        // ThreeDSecurePayment branch.
        {"only a pre-order date", withPayment(make<ThreeDSecurePayment>(none, none, "2030-01-01")),
         R"({"payment_merchant_risk":{"payment":{"preorder_date":"2030-01-01"}}})"},
        {"a set value brings its empty neighbours", withPayment(make<ThreeDSecurePayment>("", "01", none, "")),
         R"({"payment_merchant_risk":{"payment":{"reorder":"","preorder_purchase":"01","challenge_indicator":""}}})"},
        {"a gift card whose only value is an empty currency",
         withPayment(make<ThreeDSecurePayment>(none, none, none, none, none, make<GiftCard>(none, ""))),
         R"({"payment_merchant_risk":{"payment":{"gift_card":{"currency":""}}}})"},
        {"a gift card with nothing set",
         withPayment(make<ThreeDSecurePayment>(none, none, none, none, none, GiftCard::makeDefault())),
         R"({"payment_merchant_risk":{"payment":{}}})"},
        {"gift card keys in amount, currency, count order",
         withPayment(make<ThreeDSecurePayment>("01", none, none, none, none, make<GiftCard>(2500, "EUR", 2))),
         R"({"payment_merchant_risk":{"payment":{"reorder":"01","gift_card":{"amount":2500,"currency":"EUR","count":2}}}})"},
        {"a zero amount counts", withPayment(make<ThreeDSecurePayment>(none, none, none, none, none, make<GiftCard>(0))),
         R"({"payment_merchant_risk":{"payment":{"gift_card":{"amount":0}}}})"},
        // Customer branches.
        {"only a billing region", withCustomer(make<Customer>(none, none, none, "US")),
         R"({"billing_region_code":"US"})"},
        {"an empty billing region is sent", withCustomer(make<Customer>(none, none, none, "")),
         R"({"billing_region_code":""})"},
        {"an account with nothing set", withCustomer(make<Customer>(none, none, none, none, Account::makeDefault())),
         R"({"customer_account_info":{"customer":{}}})"},
        {"address match beside an empty home phone", withCustomer(make<Customer>("Y", "")),
         R"({"customer_account_info":{"customer":{"address_match":"Y","home_phone":""}}})"},
        {"an empty work phone alone carries nothing", withCustomer(make<Customer>(none, none, "")), "{}"},
        {"account counts are numbers, zero included",
         withCustomer(make<Customer>(none, none, none, none, accountWithPurchaseNumber(0))),
         R"({"customer_account_info":{"customer":{"account":{"purchase_number":0}}}})"},
        {"one shipping text among nulls",
         withCustomer(
             make<Customer>(none, none, none, none, nullptr, make<Shipping>(none, none, none, none, none, "Riga"))),
         R"({"customer_shipping":{"customer":{"shipping":{"city":"Riga"}}}})"},
        {"shipping with nothing set",
         withCustomer(make<Customer>(none, none, none, none, nullptr, Shipping::makeDefault())), "{}"},
        {"earlier authentication",
         withCustomer(make<Customer>(none, none, none, none, nullptr, nullptr, make<Mpi>(none, "F", ""))),
         R"({"customer_mpi_result":{"customer":{"mpi_result":{"authentication_flow":"F","authentication_timestamp":""}}}})"},
        {"branches are independent",
         withCustomer(make<Customer>(none, none, none, none, nullptr, nullptr, make<Mpi>("op"))),
         R"({"customer_mpi_result":{"customer":{"mpi_result":{"acs_operation_id":"op"}}}})"},
    };
    const ApiInit3DSecureRequestObjectMapper mapper;
    // The row's name is added to the failure message because one assertion serves the whole table,
    // and a failing row doesn't stop the later ones.
    for (const auto& row : rows) EXPECT_EQ(written(mapper.transform(*row.info)), row.secureInfo) << row.what;
}

// The comparison is on text, so a moved key fails just as a wrong value does. Within each input
// record the values differ from one another, which makes two swapped fields visible.
TEST(ApiInit3DSecureRequestObjectMapperTest, EverythingSetKeepsTheKeyOrderOfEachObject) {
    const auto account = make<Account>("a", "02", "20200101", "03", "20210101", "04", "20220101", 5, 6, 7, 8, "09",
                                       "20230101", "10", "11", "1200", "auth");
    const auto shipping =
        make<Shipping>("01", "02", "ship@x.y", "03", "20200101", "Riga", "LV", "Main 1", "LV-1010", "RIX", "04");
    const auto customer = make<Customer>("Y", "+1", "+2", "LV", account, shipping, make<Mpi>("op", "F", "1700000000"));
    const auto payment = make<ThreeDSecurePayment>("01", "02", "20300101", "03", "04", make<GiftCard>(100, "EUR", 1));
    // The order of the output isn't that of the constructors: billing_region_code comes first
    // although it is the customer's fourth argument, and the payment branch precedes the customer
    // branches although info() takes the customer first.
    const std::string expected =
        R"({"billing_region_code":"LV",)"
        R"("payment_merchant_risk":{"payment":{"reorder":"01","preorder_purchase":"02","preorder_date":"20300101",)"
        R"("challenge_indicator":"03","challenge_window":"04","gift_card":{"amount":100,"currency":"EUR","count":1}}},)"
        R"("customer_account_info":{"customer":{"address_match":"Y","home_phone":"+1","work_phone":"+2",)"
        R"("account":{"additional":"a","age_indicator":"02","date":"20200101","change_indicator":"03",)"
        R"("change_date":"20210101","pass_change_indicator":"04","pass_change_date":"20220101","purchase_number":5,)"
        R"("provision_attempts":6,"activity_day":7,"activity_year":8,"payment_age_indicator":"09",)"
        R"("payment_age":"20230101","suspicious_activity":"10","auth_method":"11","auth_time":"1200",)"
        R"("auth_data":"auth"}}},)"
        R"("customer_shipping":{"customer":{"shipping":{"type":"01","delivery_time":"02","delivery_email":"ship@x.y",)"
        R"("address_usage_indicator":"03","address_usage":"20200101","city":"Riga","country":"LV","address":"Main 1",)"
        R"("postal":"LV-1010","region_code":"RIX","name_indicator":"04"}}},)"
        R"("customer_mpi_result":{"customer":{"mpi_result":{"acs_operation_id":"op","authentication_flow":"F",)"
        R"("authentication_timestamp":"1700000000"}}}})";
    EXPECT_EQ(written(ApiInit3DSecureRequestObjectMapper().transform(*info(customer, payment))), expected);
}

// Covers the opposite direction, from JSON to records. Missing keys must decode to unset members,
// so "{}" equals a default-built object.
TEST(ApiInit3DSecureRecordsTest, ReadBackAnyBranchWithTheRestNull) {
    const Json json;
    const auto empty = json.decodeFromString<ApiInit3DSecureRequestObject>("{}");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty, ApiInit3DSecureRequestObject());
    // The day is quoted here but has to arrive as the number 3, so the decoder must accept a
    // number given as text.
    const auto one = json.decodeFromString<ApiInit3DSecureRequestObject>(
        R"({"customer_account_info":{"customer":{"account":{"activity_day":"3"}}}})");
    ASSERT_TRUE(one.ok()) << one.error().message;
    ApiInit3DSecureAccountRequest account;
    account.activityDay = 3;
    // The account branch is the third argument and the account itself the fourth one inside its
    // customer. Comparing whole objects also proves that the other branches stayed unset.
    EXPECT_EQ(*one, ApiInit3DSecureRequestObject(
                        std::nullopt, std::nullopt,
                        ApiInit3DSecureCustomerAccountRequest(ApiInit3DSecureCustomerAccountRequestCustomer(
                            std::nullopt, std::nullopt, std::nullopt, account)),
                        std::nullopt, std::nullopt));
}

}  // namespace
}  // namespace tazu::core
