/*
 * Exercises the options object that a caller fills before a payment flow starts, and the core
 * payment info it wraps. Values take one of three paths: some setters write straight into the core
 * record, the 3-D Secure tree is converted when it is set, and the recipient, recurrent and
 * additional field records are held as shared pointers. The signing text is compared with the text
 * of a core record changed by hand, so the expected format is not written out here. The last test
 * covers the check that runs before a flow and names the first part of the message after the
 * refused field.
 */
#include "zelvoSDK/records/PaymentOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zelvoSDK {
namespace {

namespace core = tazu::core;

// Each call builds a new object with just the four required values, so a change made in one test
// cannot reach another.
std::shared_ptr<PaymentOptions> shortOptions() { return std::make_shared<PaymentOptions>(42, "pay-1", 1999, "EUR"); }

TEST(PaymentOptions, ShortInitialiserTakesEveryDefault) {
    const auto options = shortOptions();
    const auto& info = *options->paymentInfo();
    EXPECT_EQ(info.projectId, 42);
    EXPECT_EQ(info.paymentId, "pay-1");
    EXPECT_EQ(info.paymentAmount, 1999);
    EXPECT_EQ(info.paymentCurrency, "EUR");
    EXPECT_FALSE(info.paymentDescription);
    EXPECT_FALSE(info.customerId);
    EXPECT_FALSE(info.regionCode);
    EXPECT_FALSE(info.token);
    EXPECT_FALSE(info.threeDSecureInfo);
    EXPECT_FALSE(options->hideSavedWallets());
    // Raw numbers are compared rather than enum names, so renumbering an entry fails here even
    // when the names stay the same.
    EXPECT_EQ(rawValue(options->action()), 1);
    EXPECT_EQ(rawValue(options->mockModeType()), 0);
    EXPECT_FALSE(options->isDarkThemeOn());
    EXPECT_FALSE(options->hideScanningCards());
    // The display modes start as an empty set, not as an absent value, so callers can read them
    // without a presence check.
    EXPECT_TRUE(options->screenDisplayModes().empty());
    EXPECT_FALSE(options->applePayOptions());
    EXPECT_FALSE(options->logoImage());
    EXPECT_FALSE(options->brandColor());
    EXPECT_FALSE(options->recurrentInfo());
    EXPECT_FALSE(options->additionalFields());
    EXPECT_FALSE(options->recipientInfo());
    EXPECT_FALSE(options->languageCode());
    EXPECT_FALSE(options->signature());
    EXPECT_FALSE(options->forcePaymentMethod());
    EXPECT_FALSE(options->receiptData());
    EXPECT_FALSE(options->checkBeforeFlow());
}

TEST(PaymentOptions, LongInitialiserDropsOnlyAnEmptyDescription) {
    // Four empty texts go in, but just the description turns into an absent value. Customer,
    // region and token stay present and empty, which the next checks tell apart from nullopt.
    const PaymentOptions empty(1, "p", 5, "USD", "", "", "", "");
    EXPECT_FALSE(empty.paymentInfo()->paymentDescription);
    EXPECT_EQ(empty.paymentInfo()->customerId, "");
    EXPECT_EQ(empty.paymentInfo()->regionCode, "");
    EXPECT_EQ(empty.paymentInfo()->token, "");
    // An absent description must leave out its key as well, not sign the key with an empty value.
    EXPECT_EQ(empty.paramsForSignature().find("payment_description"), std::string::npos);

    const PaymentOptions full(1, "p", 5, "USD", "Tea", "cust", "EU", "tok");
    // Comparing an optional with a plain text also fails when the optional is empty, so presence
    // needs no check of its own.
    EXPECT_EQ(full.paymentInfo()->paymentDescription, "Tea");
    EXPECT_EQ(full.paymentInfo()->customerId, "cust");
    EXPECT_EQ(full.paymentInfo()->regionCode, "EU");
    EXPECT_EQ(full.paymentInfo()->token, "tok");

    const PaymentOptions absent(1, "p", 5, "USD", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(absent.paymentInfo()->customerId);
}

TEST(PaymentOptions, PassThroughValuesLiveInTheCorePaymentInfo) {
    const auto options = shortOptions();
    // The const covers the pointer, not the record behind it, so the test can still write to the
    // core record further down.
    const auto& info = options->paymentInfo();
    options->setReceiptData("receipt");
    // An empty text given to this setter is stored as it is, unlike an empty description given to
    // the constructor.
    options->setLanguageCode("");
    options->setSignature("sig");
    options->setForcePaymentMethod("card");
    options->setHideSavedWallets(true);
    EXPECT_EQ(info->receiptData, "receipt");
    EXPECT_EQ(info->languageCode, "");
    EXPECT_EQ(info->signature, "sig");
    EXPECT_EQ(info->forcePaymentMethod, "card");
    EXPECT_TRUE(info->hideSavedWallets);

    // Read back from the core, so a change made there shows too.
    info->receiptData = "other";
    EXPECT_EQ(options->receiptData(), "other");
    // Setting nullopt clears the value in the core record too, since no second copy is kept in the
    // options.
    options->setReceiptData(std::nullopt);
    EXPECT_FALSE(info->receiptData);
    EXPECT_FALSE(options->receiptData());
}

// Builds a small valid tree with a customer branch and a payment branch that holds a gift card.
// Branches are shared pointers, so copying the tree shares its nodes; calling this again makes new
// nodes, which lets a test spoil one tree without touching another.
ThreeDSecureInfo secureTree() {
    auto customer = std::make_shared<ThreeDSecureCustomerInfo>(ThreeDSecureCustomerInfo{.billingRegionCode = "CA"});
    auto payment = std::make_shared<ThreeDSecurePaymentInfo>(ThreeDSecurePaymentInfo{
        .reorder = "01", .giftCard = std::make_shared<ThreeDSecureGiftCardInfo>(
                             ThreeDSecureGiftCardInfo{.amount = 500, .currency = "USD", .count = 2})});
    return ThreeDSecureInfo{.threeDSecurePaymentInfo = payment, .threeDSecureCustomerInfo = customer};
}

// Pairs one change made through the options with the same change made directly on a core record.
// After both have run, the two signing texts must be equal.
struct SetterCase {
    std::string name;
    std::function<void(PaymentOptions&)> onOptions;
    std::function<void(core::PaymentInfo&)> onCore;  // the same change made by hand
    // States whether the signing text must differ from the one before the change. Equality of the
    // two sides would not be enough, as it also holds when both ignore a value that should be
    // signed.
    bool changesText;
};

TEST(PaymentOptions, ParamsForSignatureFollowsEachSetterAsTheCoreSignsIt) {
    const std::vector<SetterCase> cases = {
        {"language code", [](PaymentOptions& o) { o.setLanguageCode("de"); },
         [](core::PaymentInfo& i) { i.languageCode = "de"; }, true},
        {"hide saved wallets", [](PaymentOptions& o) { o.setHideSavedWallets(true); },
         [](core::PaymentInfo& i) { i.hideSavedWallets = true; }, true},
        {"force payment method", [](PaymentOptions& o) { o.setForcePaymentMethod("card"); },
         [](core::PaymentInfo& i) { i.forcePaymentMethod = "card"; }, true},
        {"empty force payment method", [](PaymentOptions& o) { o.setForcePaymentMethod(""); },
         [](core::PaymentInfo& i) { i.forcePaymentMethod = ""; }, true},
        {"3-D Secure tree", [](PaymentOptions& o) { EXPECT_FALSE(o.setThreeDSecureInfo(secureTree())); },
         [](core::PaymentInfo& i) { i.threeDSecureInfo = makeCoreThreeDSecureInfo(secureTree()).value(); }, true},
        {"3-D Secure removed",
         [](PaymentOptions& o) {
             (void)o.setThreeDSecureInfo(secureTree());
             // The core side of this case does nothing, so taking the tree away must bring back
             // exactly the text from before it was set.
             o.setThreeDSecureInfo(nullptr);
         },
         [](core::PaymentInfo&) {}, false},
        {"signature", [](PaymentOptions& o) { o.setSignature("abc"); },
         [](core::PaymentInfo& i) { i.signature = "abc"; }, false},
        {"receipt data", [](PaymentOptions& o) { o.setReceiptData("r"); },
         [](core::PaymentInfo& i) { i.receiptData = "r"; }, false},
        {"display choices",
         [](PaymentOptions& o) {
             // None of these three has a counterpart on the core side of the case, so they must
             // leave the signing text as it was.
             o.setAction(ActionType::Verify);
             o.setIsDarkThemeOn(true);
             o.addScreenDisplayMode(ScreenDisplayMode::HideSuccessFinalPage);
         },
         [](core::PaymentInfo&) {}, false},
    };
    for (const auto& c : cases) {
        // Both sides are rebuilt for each case, so the effect of one setter cannot carry over into
        // the next.
        PaymentOptions options(77, "A-1", 250, "EUR", "Tea", "cust", std::nullopt, std::nullopt);
        core::PaymentInfo expected(77, "A-1", 250, "EUR", "Tea", "cust");
        const std::string before = options.paramsForSignature();
        // The two sides must agree before the change, or a later difference could not be blamed on
        // the setter.
        ASSERT_EQ(before, expected.getParamsForSignature());

        c.onOptions(options);
        c.onCore(expected);
        EXPECT_EQ(options.paramsForSignature(), expected.getParamsForSignature()) << c.name;
        EXPECT_EQ(options.paramsForSignature() != before, c.changesText) << c.name;
    }
}

TEST(PaymentOptions, ThreeDSecureIsConvertedWhenSet) {
    const auto options = shortOptions();
    ThreeDSecureInfo tree = secureTree();
    // The setter answers with an error when it refuses the tree, so an empty answer means that it
    // was accepted.
    ASSERT_FALSE(options->setThreeDSecureInfo(tree));
    const std::string signedWithTree = options->paramsForSignature();
    // Nested values are signed under their full path, with the names of the levels and the value
    // joined by colons.
    EXPECT_NE(signedWithTree.find("secure_info:payment_merchant_risk:payment:reorder:01"), std::string::npos);

    // The branch is reached through a shared pointer, yet the edit must not show: the setter has
    // already converted the tree. Changing "01" to "02" counts after the tree is set again.
    tree.threeDSecurePaymentInfo->reorder = "02";
    EXPECT_EQ(options->paramsForSignature(), signedWithTree);
    ASSERT_FALSE(options->setThreeDSecureInfo(tree));
    EXPECT_NE(options->paramsForSignature().find("reorder:02"), std::string::npos);

    options->setThreeDSecureInfo(nullptr);
    EXPECT_EQ(options->paramsForSignature().find("secure_info"), std::string::npos);
    EXPECT_FALSE(options->paymentInfo()->threeDSecureInfo);
}

TEST(PaymentOptions, ScreenDisplayModesAreASet) {
    const auto options = shortOptions();
    options->addScreenDisplayMode(ScreenDisplayMode::HideDeclineFinalPage);
    // Adding the same mode twice is harmless and leaves one entry.
    options->addScreenDisplayMode(ScreenDisplayMode::HideDeclineFinalPage);
    EXPECT_EQ(options->screenDisplayModes(), std::set<ScreenDisplayMode>{ScreenDisplayMode::HideDeclineFinalPage});
    options->addScreenDisplayMode(ScreenDisplayMode::HideSuccessFinalPage);
    EXPECT_EQ(options->screenDisplayModes().size(), 2u);
}

TEST(PaymentOptions, HoldsItsRecordsSharedSoLaterChangesAreSeen) {
    const auto options = shortOptions();
    auto recipient = std::make_shared<RecipientInfo>(RecipientInfo{.city = "Oslo"});
    auto recurrent = std::make_shared<RecurrentInfo>(RecurrentType::R);
    auto field = std::make_shared<AdditionalField>(AdditionalFieldType::Email, "a@b.c");
    options->setRecipientInfo(recipient);
    options->setRecurrentInfo(recurrent);
    options->setAdditionalFields(PaymentOptions::AdditionalFields{field});

    // These edits come after the setters ran and must be visible through the options, in contrast
    // to the 3-D Secure tree. The list holds pointers too, so the edited field shows without
    // setting the list again.
    recipient->city = "Bergen";
    recurrent->setAmount(700);
    field->value = "d@e.f";
    EXPECT_EQ(options->recipientInfo()->city, "Bergen");
    EXPECT_EQ(options->recurrentInfo()->amount(), 700);
    EXPECT_EQ((*options->additionalFields())[0]->value, "d@e.f");
}

TEST(PaymentOptions, CheckBeforeFlowRefusesWhatTheCoreCannotCarry) {
    // One change and the field that the refusal must name. The change runs on new options, so
    // refusals do not pile up between cases.
    struct Case {
        std::string name;
        std::function<void(PaymentOptions&)> change;
        std::string field;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"every action in the table",
         [](PaymentOptions& o) {
             for (ActionType a : kAllActionType) o.setAction(a);
         },
         ""},
        {"action 0", [](PaymentOptions& o) { o.setAction(static_cast<ActionType>(0)); }, "action"},
        {"action 5", [](PaymentOptions& o) { o.setAction(static_cast<ActionType>(5)); }, "action"},
        {"3-D Secure number too large",
         [](PaymentOptions& o) {
             ThreeDSecureInfo tree = secureTree();
             // 2^31 is 2147483648, one above the largest signed 32-bit value, 2147483647. The
             // setter reports it at once, and the later check must report it again.
             tree.threeDSecurePaymentInfo->giftCard->count = std::int64_t{1} << 31;
             const auto refused = o.setThreeDSecureInfo(tree);
             // A fatal assertion returns from the function it stands in, here the lambda, so the
             // next line never reads an empty refusal.
             ASSERT_TRUE(refused);
             EXPECT_EQ(refused->code(), PaymentErrorCode::IllegalArguments);
         },
         "threeDSecureInfo.threeDSecurePaymentInfo.giftCard.count"},
        {"3-D Secure refusal replaced by a good tree",
         [](PaymentOptions& o) {
             ThreeDSecureInfo tree = secureTree();
             tree.threeDSecurePaymentInfo->giftCard->count = std::int64_t{1} << 31;
             (void)o.setThreeDSecureInfo(tree);
             // A good tree must also wipe the refusal remembered from the bad one, or the later
             // check would still fail.
             EXPECT_FALSE(o.setThreeDSecureInfo(secureTree()));
         },
         ""},
        {"3-D Secure refusal removed",
         [](PaymentOptions& o) {
             ThreeDSecureInfo tree = secureTree();
             // The range is tested on the negative side as well: -2^40 lies far below the smallest
             // 32-bit value. Setting nullptr afterwards must drop the refusal along with the tree.
             tree.threeDSecurePaymentInfo->giftCard->amount = -(std::int64_t{1} << 40);
             (void)o.setThreeDSecureInfo(tree);
             o.setThreeDSecureInfo(nullptr);
         },
         ""},
        {"recurrent interval too large",
         [](PaymentOptions& o) {
             auto recurrent = std::make_shared<RecurrentInfo>(RecurrentType::R);
             // 2^32 has 32 zero low bits, so cutting it to 32 bits would give a plausible 0. The
             // record takes the number as it is; the refusal is expected from the check before the
             // flow.
             recurrent->setInterval(std::int64_t{1} << 32);
             o.setRecurrentInfo(recurrent);
         },
         "recurrentInfo.interval"},
    };
    for (const auto& c : cases) {
        PaymentOptions options(1, "p", 5, "USD");
        c.change(options);
        const auto refusal = options.checkBeforeFlow();
        if (c.field.empty()) {
            // The streamed text is evaluated when the expectation fails, which is just when there
            // is a refusal to read.
            EXPECT_FALSE(refusal) << c.name << ": " << refusal->message();
            continue;
        }
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->code(), PaymentErrorCode::IllegalArguments) << c.name;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test: for "action" the message must begin with "action: ".
        EXPECT_EQ(refusal->message().rfind(c.field + ": ", 0), 0u) << c.name << ": " << refusal->message();
    }

    // A refused tree leaves no 3-D Secure data to sign.
    PaymentOptions options(1, "p", 5, "USD");
    (void)options.setThreeDSecureInfo(secureTree());
    ThreeDSecureInfo tooLarge = secureTree();
    tooLarge.threeDSecurePaymentInfo->giftCard->amount = std::int64_t{1} << 31;
    // The valid tree set before must go as well; otherwise the old data would be signed after the
    // caller tried to replace it.
    ASSERT_TRUE(options.setThreeDSecureInfo(tooLarge));
    EXPECT_EQ(options.paramsForSignature().find("secure_info"), std::string::npos);
}

}  // namespace
}  // namespace zelvoSDK
