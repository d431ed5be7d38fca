/*
 * Checks makeCoreThreeDSecureInfo, which turns the SDK's tree of 3-D Secure records into the
 * core's tree or gives an error in its place. One helper builds a tree with each nested record
 * filled in, and the tests convert it as it is or after changing one part. Between them they pin
 * four rules: values land in the field of the same name, absent parts stay absent, the result
 * shares no state with its source, and a number that does not fit 32 bits is refused with the path
 * of its field.
 */
#include "zelvoSDK/records/ThreeDSecureInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zelvoSDK {
namespace {

// Makes new nested objects on every call, so a test may change its tree without touching the tree
// of another test or of another loop round. The nested records are built from the inside out,
// because each parent takes a pointer to its finished children.
ThreeDSecureInfo fullTree() {
    auto giftCard = std::make_shared<ThreeDSecureGiftCardInfo>(
        ThreeDSecureGiftCardInfo{.amount = 500, .currency = "USD", .count = 2});
    // Designated initializers must follow the order in which the members are declared, so
    // reordering the fields of a record breaks the build here.
    auto payment = std::make_shared<ThreeDSecurePaymentInfo>(ThreeDSecurePaymentInfo{.reorder = "01",
                                                                                      .preorderPurchase = "02",
                                                                                      .preorderDate = "01-01-2027",
                                                                                      .challengeIndicator = "03",
                                                                                      .challengeWindow = "04",
                                                                                      .giftCard = giftCard});
    // No two values in this record are the same, so a conversion that mixes up two of its fields
    // of the same type fails the field by field test. The dates step by one day and the numbers
    // run from 11 to 14 for that reason.
    auto account = std::make_shared<ThreeDSecureAccountInfo>(ThreeDSecureAccountInfo{.additional = "add",
                                                                                      .ageIndicator = "05",
                                                                                      .date = "01-02-2020",
                                                                                      .changeIndicator = "06",
                                                                                      .changeDate = "02-02-2020",
                                                                                      .passChangeIndicator = "07",
                                                                                      .passChangeDate = "03-02-2020",
                                                                                      .purchaseNumber = 11,
                                                                                      .provisionAttempts = 12,
                                                                                      .activityDay = 13,
                                                                                      .activityYear = 14,
                                                                                      .paymentAgeIndicator = "08",
                                                                                      .paymentAge = "04-02-2020",
                                                                                      .suspiciousActivity = "09",
                                                                                      .authMethod = "10",
                                                                                      .authTime = "1200",
                                                                                      .authData = "data"});
    auto shipping = std::make_shared<ThreeDSecureShippingInfo>(ThreeDSecureShippingInfo{.type = "01",
                                                                                         .deliveryTime = "02",
                                                                                         .deliveryEmail = "a@b.c",
                                                                                         .addressUsageIndicator = "03",
                                                                                         .addressUsage = "05-02-2020",
                                                                                         .city = "Paris",
                                                                                         .country = "FR",
                                                                                         .address = "Rue 1",
                                                                                         .postal = "75001",
                                                                                         .regionCode = "IDF",
                                                                                         .nameIndicator = "01"});
    auto mpi = std::make_shared<ThreeDSecureMpiResultInfo>(ThreeDSecureMpiResultInfo{
        .acsOperationId = "acs-1", .authenticationFlow = "frictionless", .authenticationTimestamp = "1700000000"});
    auto customer = std::make_shared<ThreeDSecureCustomerInfo>(ThreeDSecureCustomerInfo{.addressMatch = "Y",
                                                                                         .homePhone = "111",
                                                                                         .workPhone = "",
                                                                                         .billingRegionCode = "CA",
                                                                                         .accountInfo = account,
                                                                                         .shippingInfo = shipping,
                                                                                         .mpiResultInfo = mpi});
    // Copying the returned record copies only the two pointers: a copy and its source still share
    // the payment and customer objects below them.
    return ThreeDSecureInfo{.threeDSecurePaymentInfo = payment, .threeDSecureCustomerInfo = customer};
}

// Walks the converted tree from the root to the leaves. Pointers are checked with ASSERT, which
// ends the test before a null one is followed; leaves are checked with EXPECT, so that one run
// reports every field that differs.
TEST(ThreeDSecureInfo, ConvertsAFullTreeFieldByField) {
    const auto converted = makeCoreThreeDSecureInfo(fullTree());
    ASSERT_TRUE(converted);
    // The result holds a pointer to the core record, hence the second dereference. The references
    // taken from here on stay good because the result lives to the end of the test.
    const auto& core = *converted.value();

    ASSERT_TRUE(core.threeDSecurePaymentInfo);
    const auto& payment = *core.threeDSecurePaymentInfo;
    EXPECT_EQ(payment.reorder, "01");
    EXPECT_EQ(payment.preorderPurchase, "02");
    EXPECT_EQ(payment.preorderDate, "01-01-2027");
    EXPECT_EQ(payment.challengeIndicator, "03");
    EXPECT_EQ(payment.challengeWindow, "04");
    // The gift card sits two levels down, so this also shows that the conversion goes on into the
    // children of a child.
    ASSERT_TRUE(payment.giftCard);
    EXPECT_EQ(payment.giftCard->amount, 500);
    EXPECT_EQ(payment.giftCard->currency, "USD");
    EXPECT_EQ(payment.giftCard->count, 2);

    ASSERT_TRUE(core.threeDSecureCustomerInfo);
    const auto& customer = *core.threeDSecureCustomerInfo;
    EXPECT_EQ(customer.addressMatch, "Y");
    EXPECT_EQ(customer.homePhone, "111");
    EXPECT_EQ(customer.workPhone, "");
    EXPECT_EQ(customer.billingRegionCode, "CA");

    ASSERT_TRUE(customer.accountInfo);
    const auto& account = *customer.accountInfo;
    EXPECT_EQ(account.additional, "add");
    EXPECT_EQ(account.ageIndicator, "05");
    // The four dates of the account differ only in their day, 01 to 04, which tells apart the
    // creation, change, password change and payment age fields.
    EXPECT_EQ(account.date, "01-02-2020");
    EXPECT_EQ(account.changeIndicator, "06");
    EXPECT_EQ(account.changeDate, "02-02-2020");
    EXPECT_EQ(account.passChangeIndicator, "07");
    EXPECT_EQ(account.passChangeDate, "03-02-2020");
    // The four counters are neighbours of the same type, so 11, 12, 13 and 14 in this order prove
    // that none of them took another's place.
    EXPECT_EQ(account.purchaseNumber, 11);
    EXPECT_EQ(account.provisionAttempts, 12);
    EXPECT_EQ(account.activityDay, 13);
    EXPECT_EQ(account.activityYear, 14);
    EXPECT_EQ(account.paymentAgeIndicator, "08");
    EXPECT_EQ(account.paymentAge, "04-02-2020");
    EXPECT_EQ(account.suspiciousActivity, "09");
    EXPECT_EQ(account.authMethod, "10");
    EXPECT_EQ(account.authTime, "1200");
    EXPECT_EQ(account.authData, "data");

    ASSERT_TRUE(customer.shippingInfo);
    const auto& shipping = *customer.shippingInfo;
    EXPECT_EQ(shipping.type, "01");
    EXPECT_EQ(shipping.deliveryTime, "02");
    EXPECT_EQ(shipping.deliveryEmail, "a@b.c");
    EXPECT_EQ(shipping.addressUsageIndicator, "03");
    // Goes on from the account's dates with day 05, so a date taken from the account record would
    // show here.
    EXPECT_EQ(shipping.addressUsage, "05-02-2020");
    EXPECT_EQ(shipping.city, "Paris");
    EXPECT_EQ(shipping.country, "FR");
    EXPECT_EQ(shipping.address, "Rue 1");
    EXPECT_EQ(shipping.postal, "75001");
    EXPECT_EQ(shipping.regionCode, "IDF");
    EXPECT_EQ(shipping.nameIndicator, "01");

    // The last of the customer's three nested records; its timestamp is text on both sides and
    // must arrive unchanged, not read as a number.
    ASSERT_TRUE(customer.mpiResultInfo);
    EXPECT_EQ(customer.mpiResultInfo->acsOperationId, "acs-1");
    EXPECT_EQ(customer.mpiResultInfo->authenticationFlow, "frictionless");
    EXPECT_EQ(customer.mpiResultInfo->authenticationTimestamp, "1700000000");
}

TEST(ThreeDSecureInfo, KeepsEmptyRecordsAndLeavesAbsentPartsAbsent) {
    const auto empty = makeCoreThreeDSecureInfo(ThreeDSecureInfo{});
    // The first check is that the conversion succeeded, the second that the pointer it gave is not
    // null. A tree with nothing in it is valid input and still gives a core object.
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty.value());
    EXPECT_FALSE(empty.value()->threeDSecureCustomerInfo);
    EXPECT_FALSE(empty.value()->threeDSecurePaymentInfo);

    // Sets a single field, so each other field of the customer must come out as absent.
    auto customer = std::make_shared<ThreeDSecureCustomerInfo>(ThreeDSecureCustomerInfo{.homePhone = "222"});
    const auto phoneOnly = makeCoreThreeDSecureInfo(ThreeDSecureInfo{.threeDSecureCustomerInfo = customer});
    ASSERT_TRUE(phoneOnly);
    const auto& c = *phoneOnly.value()->threeDSecureCustomerInfo;
    EXPECT_EQ(c.homePhone, "222");
    // In a boolean test an optional tells only whether it holds a value, so these lines check
    // absence, not content.
    EXPECT_FALSE(c.addressMatch);
    EXPECT_FALSE(c.workPhone);
    EXPECT_FALSE(c.billingRegionCode);
    EXPECT_FALSE(c.accountInfo);
    EXPECT_FALSE(c.shippingInfo);
    EXPECT_FALSE(c.mpiResultInfo);
    EXPECT_FALSE(phoneOnly.value()->threeDSecurePaymentInfo);

    auto payment = std::make_shared<ThreeDSecurePaymentInfo>();
    // The gift card exists but none of its fields is set. It must come through as an object
    // without an amount, neither dropped nor filled with 0.
    payment->giftCard = std::make_shared<ThreeDSecureGiftCardInfo>();
    const auto emptyGift = makeCoreThreeDSecureInfo(ThreeDSecureInfo{.threeDSecurePaymentInfo = payment});
    ASSERT_TRUE(emptyGift);
    ASSERT_TRUE(emptyGift.value()->threeDSecurePaymentInfo->giftCard);
    EXPECT_FALSE(emptyGift.value()->threeDSecurePaymentInfo->giftCard->amount);
}

// Converts one source object through two different trees, then changes a source after its
// conversion, to show that the core side keeps its own copies.
TEST(ThreeDSecureInfo, ConversionIsASnapshotWithNewCoreObjects) {
    ThreeDSecureInfo tree = fullTree();
    // Copies the pointer, not the record: both customers below refer to the very same object.
    auto shared = tree.threeDSecureCustomerInfo->mpiResultInfo;
    auto secondCustomer = std::make_shared<ThreeDSecureCustomerInfo>(ThreeDSecureCustomerInfo{.mpiResultInfo = shared});

    const auto first = makeCoreThreeDSecureInfo(tree);
    const auto second = makeCoreThreeDSecureInfo(ThreeDSecureInfo{.threeDSecureCustomerInfo = secondCustomer});
    // Both results are checked before either is opened, since the lines below follow pointers
    // inside them.
    ASSERT_TRUE(first && second);
    const auto& a = first.value()->threeDSecureCustomerInfo->mpiResultInfo;
    const auto& b = second.value()->threeDSecureCustomerInfo->mpiResultInfo;
    // Compares addresses: had the conversion cached or reused the core object for a shared source,
    // the two would be equal. The next line shows that the content is equal all the same.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->acsOperationId, b->acsOperationId);

    // The tree still points to the payment object that was converted, so this write reaches the
    // real source. The core object must keep the "01" it was given before.
    tree.threeDSecurePaymentInfo->reorder = "99";
    EXPECT_EQ(first.value()->threeDSecurePaymentInfo->reorder, "01");
}

// Runs each of the six number fields that the full tree fills through values outside the 32-bit
// range, which must be refused, and through both ends of that range, which must be accepted.
TEST(ThreeDSecureInfo, RefusesANumberOutside32BitsNamingItsField) {
    using Tree = ThreeDSecureInfo;
    // The limit is widened to 64 bits before 1 is added; in 32 bits the sum would overflow. This
    // gives 2147483648, and the line below gives -2147483649, the nearest values that do not fit.
    const std::int64_t above = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    const std::int64_t below = std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1;
    // Pairs the path expected in the error message with the setter that writes to that same field.
    // A new number field needs one more row with both.
    struct Case {
        std::string field;
        // Each lambda has its own type, so std::function is what lets them stand in one vector.
        std::function<void(Tree&, std::int64_t)> set;
    };
    const std::vector<Case> cases = {
        {"threeDSecureInfo.threeDSecurePaymentInfo.giftCard.amount",
         [](Tree& t, std::int64_t v) { t.threeDSecurePaymentInfo->giftCard->amount = v; }},
        {"threeDSecureInfo.threeDSecurePaymentInfo.giftCard.count",
         [](Tree& t, std::int64_t v) { t.threeDSecurePaymentInfo->giftCard->count = v; }},
        {"threeDSecureInfo.threeDSecureCustomerInfo.accountInfo.purchaseNumber",
         [](Tree& t, std::int64_t v) { t.threeDSecureCustomerInfo->accountInfo->purchaseNumber = v; }},
        {"threeDSecureInfo.threeDSecureCustomerInfo.accountInfo.provisionAttempts",
         [](Tree& t, std::int64_t v) { t.threeDSecureCustomerInfo->accountInfo->provisionAttempts = v; }},
        {"threeDSecureInfo.threeDSecureCustomerInfo.accountInfo.activityDay",
         [](Tree& t, std::int64_t v) { t.threeDSecureCustomerInfo->accountInfo->activityDay = v; }},
        {"threeDSecureInfo.threeDSecureCustomerInfo.accountInfo.activityYear",
         [](Tree& t, std::int64_t v) { t.threeDSecureCustomerInfo->accountInfo->activityYear = v; }},
    };
    for (const auto& c : cases) {
        // The third value is 4294967296, whose low 32 bits are all zero. A conversion that
        // narrowed first and checked afterwards would see a harmless 0, so this value catches it.
        for (std::int64_t value : {above, below, std::int64_t{1} << 32}) {
            // A new tree for each value leaves exactly one field out of range, so the error can
            // name no other field.
            Tree tree = fullTree();
            c.set(tree, value);
            const auto converted = makeCoreThreeDSecureInfo(tree);
            // Stops the test when the conversion succeeds, because the next lines read an error
            // that would not be there. The streamed text tells which field and value failed.
            ASSERT_FALSE(converted) << c.field << " " << value;
            EXPECT_EQ(converted.error().code(), PaymentErrorCode::IllegalArguments);
            // With 0 as its start position rfind can match only at the very beginning, so this
            // tests for a prefix without searching further. A message that names the field later
            // on gives npos and fails.
            EXPECT_EQ(converted.error().message().rfind(c.field + ": ", 0), 0u) << converted.error().message();
        }
        // 2147483647 and -2147483648 themselves fit. Accepting the second also shows that the
        // conversion checks the width alone and does not refuse negative numbers.
        for (std::int64_t value : {std::int64_t{std::numeric_limits<std::int32_t>::max()},
                                   std::int64_t{std::numeric_limits<std::int32_t>::min()}}) {
            Tree tree = fullTree();
            c.set(tree, value);
            EXPECT_TRUE(makeCoreThreeDSecureInfo(tree)) << c.field << " " << value;
        }
    }
}

}  // namespace
}  // namespace zelvoSDK
