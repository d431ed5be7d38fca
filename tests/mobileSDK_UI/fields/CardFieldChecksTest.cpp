/*
 * Checks the verdicts of the card form's four field models without any view. The fixture puts fake
 * validation and expiry services into the global service locator, the models reach them through
 * it, and each test compares the resulting FieldCheck. Such a check holds whether the value is
 * valid, whether the field is to look valid, and a message. Several tests take a service away
 * again to show that a model then reports its value as invalid.
 */
#include <gtest/gtest.h>

#include "FieldFakes.h"
#include "mobileSDK_UI/fields/CardHolderFieldModel.h"
#include "mobileSDK_UI/fields/CvvFieldModel.h"
#include "mobileSDK_UI/fields/ExpiryFieldModel.h"
#include "mobileSDK_UI/fields/PanFieldModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace mobileSDK_UI {
namespace {

class CardFieldChecks : public testing::Test {
protected:
    void SetUp() override {
        serviceLocator().add<ValidationService>(std::make_shared<test::FakeValidationService>());
        serviceLocator().add<CardExpiryFabric>(std::make_shared<test::FakeExpiryFabric>());
    }
    // The locator outlives the test, so the fakes are replaced by null; otherwise they would leak
    // into whichever test runs next.
    void TearDown() override {
        serviceLocator().add<ValidationService>(nullptr);
        serviceLocator().add<CardExpiryFabric>(nullptr);
    }

    // The value is invalid but the field still looks valid: the state of an initial check, before
    // the customer has done anything wrong.
    static FieldCheck hidden(L message) { return {false, true, localizedText(message)}; }
    // The same invalid value, now with the field marked as wrong.
    static FieldCheck shown(L message) { return {false, false, localizedText(message)}; }
};

TEST_F(CardFieldChecks, PanChecksPresenceThenLuhnThenAcceptedBrand) {
    const auto recognizer = std::make_shared<test::PrefixRecognizer>();
    const auto visaOnly = std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa, CardType::Mastercard}, recognizer);
    const std::string wrongAmex = wrongCardTypeMessage(localizedText(L::MessageWrongCardType), CardType::Amex);
    struct Row {
        QString number;
        bool initial;
        FieldCheck check;
        std::optional<CardType> recognized;
    };
    // The rows follow the order of the checks. The number ending in 4241 has a Luhn sum of 79, not
    // a multiple of ten, and gets the number message although its brand is already recognised. The
    // Amex number and the one of nines (sum 140) pass that step and fail only on the brand.
    const Row rows[] = {
        {"", true, hidden(L::MessageRequiredField), std::nullopt},
        {"", false, shown(L::MessageRequiredField), std::nullopt},
        {"4242424242424241", false, shown(L::MessageAboutCardNumber), CardType::Visa},
        {"378282246310005", false, {false, false, wrongAmex}, CardType::Amex},
        {"9999999999999995", false,
         {false, false, wrongCardTypeMessage(localizedText(L::MessageWrongCardType), CardType::Unknown)}, CardType::Unknown},
        {"4242424242424242", true, {true, true, {}}, CardType::Visa},
    };
    for (const auto& row : rows) {
        // A new model for each row, because a valid check keeps the message of the check before
        // it.
        PanFieldModel pan(visaOnly);
        pan.validatePan(row.number, row.initial);
        EXPECT_EQ(pan.check(), row.check) << row.number.toStdString();
        EXPECT_EQ(pan.recognizedCardType(), row.recognized) << row.number.toStdString();
    }
}

TEST_F(CardFieldChecks, PanValidKeepsTheLastMessageAndEmptyClearsTheBrand) {
    PanFieldModel pan(std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa}, std::make_shared<test::PrefixRecognizer>()));
    pan.validatePan("4242424242424241", false);
    pan.validatePan("4242424242424242", false);
    // The message is left over from the failed check, so readers must go by the flags and not by
    // whether a message is present.
    EXPECT_EQ(pan.check(), (FieldCheck{true, true, localizedText(L::MessageAboutCardNumber)}));
    pan.validatePan("", false);
    // Emptying the number leaves no brand at all, which differs from CardType::Unknown.
    EXPECT_EQ(pan.recognizedCardType(), std::nullopt);
}

// With no recogniser the brand is Unknown, and the number passes because this method lists Unknown
// among its accepted types.
TEST_F(CardFieldChecks, PanWithoutRecognizerIsUnknownAndWithoutServiceInvalid) {
    PanFieldModel unknownAccepted(std::make_shared<test::FakeCardMethod>(std::vector{CardType::Unknown}, nullptr));
    unknownAccepted.validatePan("4242424242424242", false);
    EXPECT_EQ(unknownAccepted.recognizedCardType(), CardType::Unknown);
    EXPECT_TRUE(unknownAccepted.check().isValueValid);
    // Ten digits stay ungrouped, as no known brand sets where the blanks go.
    EXPECT_EQ(unknownAccepted.editPolicy().shownText("4242424242"), "4242424242");

    // Without the service the same number fails, with the message of a wrong number.
    serviceLocator().add<ValidationService>(nullptr);
    PanFieldModel noService(std::make_shared<test::FakeCardMethod>(std::vector{CardType::Unknown}, nullptr));
    noService.validatePan("4242424242424242", false);
    EXPECT_EQ(noService.check(), shown(L::MessageAboutCardNumber));
}

TEST(WrongCardTypeMessage, PlaceholderGivesWayToTheBrandAsCustomersKnowIt) {
    EXPECT_EQ(wrongCardTypeMessage("Cards of [[type]] are not accepted", CardType::DinersClub),
              "Cards of Diners Club are not accepted");
    EXPECT_EQ(wrongCardTypeMessage("[[card type]] cards are not accepted", CardType::Amex),
              "American Express cards are not accepted");
    EXPECT_EQ(wrongCardTypeMessage("[[card type]] cards are not accepted", CardType::Cup),
              "UnionPay cards are not accepted");
    EXPECT_EQ(wrongCardTypeMessage("No placeholder", CardType::Visa), "No placeholder");
    // The match runs from the first opening brackets to the last closing ones on a line, so " and
    // " is swallowed too.
    EXPECT_EQ(wrongCardTypeMessage("[[a]] and [[b]]!", CardType::Visa), "Visa!");
    // A match does not cross a line break, so here each line gets its own replacement.
    EXPECT_EQ(wrongCardTypeMessage("[[a]]\n[[b]]", CardType::Mastercard), "Mastercard\nMastercard");
}

// Amex takes four digits and Visa three, so "1234" is right for one and wrong for the other; an
// unknown brand accepts "123".
TEST_F(CardFieldChecks, CvvLengthIsTheBrandsOnly) {
    struct Row {
        CardType type;
        QString cvv;
        bool initial;
        FieldCheck check;
    };
    const Row rows[] = {
        {CardType::Visa, "", true, hidden(L::MessageRequiredField)},
        {CardType::Visa, "", false, shown(L::MessageRequiredField)},
        {CardType::Unknown, "123", false, {true, true, {}}},
        {CardType::Amex, "123", false, shown(L::MessageInvalidCvv)},
        {CardType::Amex, "1234", false, {true, true, {}}},
        {CardType::Visa, "1234", false, shown(L::MessageInvalidCvv)},
    };
    for (const auto& row : rows) {
        CvvFieldModel cvv(row.type);
        cvv.validateCvv(row.cvv, row.initial);
        EXPECT_EQ(cvv.check(), row.check) << row.cvv.toStdString();
    }
}

TEST_F(CardFieldChecks, ExpiryNeedsTwoDigitMonthAndYearAndTheFactorysAnswer) {
    struct Row {
        QString expiry;
        bool valid;
    };
    // The slash is optional: "1225" and "12/25" both pass. Five digits are refused rather than cut
    // to four, and month 00 or 13 fails.
    const Row rows[] = {
        {"1225", true}, {"12/25", true}, {"0199", true}, {"1", false},   {"12", false},  {"122", false},
        {"12/2", false}, {"1325", false}, {"0025", false}, {"1200", false}, {"12255", false}, {"1a25", false},
    };
    for (const auto& row : rows) {
        ExpiryFieldModel expiry(false, Injected<CardExpiryFabric>());
        expiry.validateExpiry(row.expiry, false);
        EXPECT_EQ(expiry.check().isValueValid, row.valid) << row.expiry.toStdString();
        if (!row.valid) {
            EXPECT_EQ(expiry.check(), shown(L::MessageAboutExpiry)) << row.expiry.toStdString();
        }
    }
    // With the first argument true, an empty expiry is still invalid; the initial check only keeps
    // the message hidden.
    ExpiryFieldModel savedWithout(true, Injected<CardExpiryFabric>());
    savedWithout.validateExpiry("", true);
    EXPECT_EQ(savedWithout.check(), hidden(L::MessageRequiredField));
}

TEST_F(CardFieldChecks, ExpiryWithoutFactoryIsInvalidAndKeepsTheFirstMessageUntilChecked) {
    serviceLocator().add<CardExpiryFabric>(nullptr);
    ExpiryFieldModel expiry(false, Injected<CardExpiryFabric>(), "first");
    // Before any validation the model reports an invalid value with the message it was constructed
    // with, not yet shown as an error.
    EXPECT_EQ(expiry.check(), (FieldCheck{false, true, "first"}));
    expiry.validateExpiry("1225", false);
    EXPECT_EQ(expiry.check(), shown(L::MessageAboutExpiry));
}

// One model is used throughout, so each call must replace the verdict of the call before it.
TEST_F(CardFieldChecks, CardHolderAsksTheRuleUntrimmedAtEveryCheck) {
    CardHolderFieldModel holder;
    holder.validateCardHolder("", true);
    EXPECT_EQ(holder.check(), hidden(L::MessageRequiredField));
    holder.validateCardHolder("JOHN SMITH", false);
    EXPECT_TRUE(holder.check().isValueValid);
    holder.validateCardHolder("JOHN", false);
    EXPECT_EQ(holder.check(), shown(L::MessageCardHolder));
    // Blanks only are not empty: the rule decides.
    holder.validateCardHolder("   ", false);
    // Only the flag is compared, since the message of the failed "JOHN" check may remain.
    EXPECT_TRUE(holder.check().isValueValid);
    // The existing model notices the removal, so it must look the service up at each check instead
    // of holding on to the first one.
    serviceLocator().add<ValidationService>(nullptr);
    holder.validateCardHolder("JOHN SMITH", false);
    EXPECT_EQ(holder.check(), shown(L::MessageCardHolder));
}

}  // namespace
}  // namespace mobileSDK_UI
