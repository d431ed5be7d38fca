/*
 * Checks the text rules behind formatted input fields: masks that put literals between characters,
 * card numbers grouped by card type, and the formatter that ties a mask to a model value. Text on
 * its way to the screen goes through transformed, formatCardNumber or stringFor. Text on its way
 * back goes through untransformed or getObjectValue, which may strip what was added.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "FieldFakes.h"
#include "mobileSDK_UI/fields/CardNumberTransformation.h"
#include "mobileSDK_UI/fields/CustomFormatter.h"
#include "mobileSDK_UI/fields/EmptyTransformation.h"
#include "mobileSDK_UI/fields/InputMaskTransformation.h"

namespace mobileSDK_UI {
namespace {

TEST(Transformations, MaskWritesLiteralsOnlyBetweenCharactersAndDropsTheRest) {
    const InputMaskTransformation expiry(u'#', true, QStringLiteral("##/##"));
    const InputMaskTransformation date(u'#', false, QStringLiteral("##-##-####"));
    struct Row {
        const InputMaskTransformation& mask;
        QString text;
        QString shown;
    };
    // A literal waits for a character after it, so "12" gets no slash yet. A typed slash is taken
    // as the literal only where the mask has one: in "1/25" it fills the second # instead, and the
    // mask then adds its own, giving "1//25".
    const Row rows[] = {
        {expiry, "", ""},
        {expiry, "1", "1"},
        {expiry, "12", "12"},
        {expiry, "123", "12/3"},
        {expiry, "1225", "12/25"},
        {expiry, "12/25", "12/25"},
        {expiry, "122530", "12/25"},
        {expiry, "1/25", "1//25"},
        {date, "01021990", "01-02-1990"},
        {date, "01-02-1990", "01-02-1990"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.mask.transformed(row.text), row.shown) << row.text.toStdString();
}

TEST(Transformations, UnmaskingRemovesEveryLiteralOnlyWhenEnabled) {
    const InputMaskTransformation expiry(u'#', true, QStringLiteral("##/##"));
    EXPECT_EQ(expiry.untransformed("12/25"), "1225");
    // Slashes go wherever they stand, not just at the mask's position.
    EXPECT_EQ(expiry.untransformed("/1/2//5"), "125");
    const InputMaskTransformation date(u'#', false, QStringLiteral("##-##-####"));
    EXPECT_EQ(date.untransformed("01-02-1990"), "01-02-1990");
}

TEST(Transformations, CardNumbersGroupByBrandAndTheLastSizeRepeats) {
    struct Row {
        CardType type;
        QString digits;
        QString shown;
    };
    // Amex groups are 4, 6 and 5. With 17 digits the last size starts over, so "12" opens a fourth
    // group.
    const Row rows[] = {
        {CardType::Visa, "4242424242424242", "4242 4242 4242 4242"},
        {CardType::Visa, "4242424242424242123", "4242 4242 4242 4242 123"},
        {CardType::Amex, "378282246310005", "3782 822463 10005"},
        {CardType::Amex, "37828224631000512", "3782 822463 10005 12"},
        {CardType::DinersClub, "36227206271667", "3622 720627 1667"},
        {CardType::Unknown, "1234567890", "1234 5678 90"},
        {CardType::Discover, "6011111111111111117", "6011 1111 1111 1111 117"},
        {CardType::Visa, "", ""},
        {CardType::Visa, "4242", "4242"},
    };
    for (const auto& row : rows) EXPECT_EQ(formatCardNumber(row.digits, row.type), row.shown) << row.digits.toStdString();
}

TEST(Transformations, CardNumberTransformationAsksTheRecognizerOnEveryCall) {
    // One object formats three numbers in turn, so a card type kept from the first would break the
    // second.
    const CardNumberTransformation transformation(std::make_shared<test::PrefixRecognizer>());
    EXPECT_EQ(transformation.transformed("378282246310005"), "3782 822463 10005");
    EXPECT_EQ(transformation.transformed("4242424242"), "4242 4242 42");
    EXPECT_EQ(transformation.transformed("9999999999"), "9999 9999 99");
    EXPECT_EQ(transformation.untransformed(" 4242 42 "), "424242");
    // Only spaces are removed; a dash is kept.
    EXPECT_EQ(transformation.untransformed("4242-42"), "4242-42");
}

TEST(Transformations, FormatterGivesTextsOnlyForStringsAndAlwaysParses) {
    const CustomFormatter formatter(std::make_shared<InputMaskTransformation>(u'#', true, QStringLiteral("##/##")));
    EXPECT_EQ(formatter.stringFor(QVariant()), std::nullopt);
    // A number is refused, not converted to "1225".
    EXPECT_EQ(formatter.stringFor(QVariant(1225)), std::nullopt);
    EXPECT_EQ(formatter.stringFor(QVariant(QStringLiteral("1225"))), "12/25");
    // The starting text shows that empty input overwrites the model.
    QString model = "unchanged";
    EXPECT_TRUE(formatter.getObjectValue(&model, ""));
    EXPECT_EQ(model, "");
    EXPECT_TRUE(formatter.getObjectValue(&model, "12/25"));
    EXPECT_EQ(model, "1225");
    // Without a target the parse still succeeds.
    EXPECT_TRUE(formatter.getObjectValue(nullptr, "12/25"));
}

}  // namespace
}  // namespace mobileSDK_UI
