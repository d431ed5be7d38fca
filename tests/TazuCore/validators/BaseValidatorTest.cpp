/*
 * Checks what holds across validators rather than the rule of a single one. The first tests loop
 * over allValidators() and separate isValid, which refuses blank input and trims, from validate,
 * which applies the bare rule. The later ones build the length and regex validators directly, to
 * pin how they count, that a pattern must cover the whole value, and what a broken pattern does.
 */
#include "TazuCore/validators/BaseValidator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AllValidators.h"
#include "TazuCore/validators/base/LengthValidator.h"
#include "TazuCore/validators/base/RegexValidator.h"
#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/base/RegexWithMaxMinLengthValidator.h"

namespace tazu::core {
namespace {

TEST(BaseValidator, EveryValidatorRefusesEmptyAndBlankValues) {
    // Besides ASCII blanks the list has a no-break space and an ideographic space, so trimming has
    // to know Unicode white space. Length(0) shows the difference from validate: its rule accepts
    // the empty text, yet isValid must refuse it.
    const std::vector<std::string> blanks{"", " ", "   ", "\t\r\n", "\xC2\xA0", "\xE3\x80\x80 "};
    for (const auto& [name, validator] : testing::allValidators()) {
        for (const auto& blank : blanks) EXPECT_FALSE(validator->isValid(blank)) << name << " '" << blank << "'";
    }
}

// The rule alone sees the value as given; only these accept the empty text (the street
// address and postal code rules are length limits).
TEST(BaseValidator, ValidateOfEmptyValueIsTheRuleAlone) {
    // These strings must equal the names in allValidators() exactly. A new validator whose rule
    // accepts empty text has to be added here as well.
    const std::set<std::string> acceptEmpty{"Length(0)",        "Length(15)",       "Regex(.*)",
                                            "RegexWithLength(.*, 5)", "RegexWithMaxMinLength(.*, 0, 5)",
                                            "FxcmAccountNumber", "AvsStreetAddress", "PostalCode"};
    for (const auto& [name, validator] : testing::allValidators()) {
        EXPECT_EQ(validator->validate(""), acceptEmpty.contains(name)) << name;
    }
}

// Typed text is not trusted to be short: every validator answers, and only the unlimited
// pattern accepts.
TEST(BaseValidator, EveryValidatorAnswersAMegabyteValue) {
    // The three shapes aim at different rules: digits only, letters ending in a digit, and
    // something close to an email address that goes wrong at its very last character.
    const std::vector<std::string> values{std::string(1 << 20, '1'), std::string(1 << 20, 'a') + "1",
                                          "a@" + std::string(1 << 20, 'b') + "!"};
    for (const auto& [name, validator] : testing::allValidators()) {
        for (const auto& value : values) EXPECT_EQ(validator->isValid(value), name == "Regex(.*)") << name;
    }
}

TEST(BaseValidator, GenericRulesCountTrimmedUtf16Units) {
    const LengthValidator fifteen(15);
    // A negative limit is legal to construct and then refuses everything, even one character.
    const LengthValidator negative(-1);
    const RegexWithLengthValidator anyUpTo5(".*", 5);
    const RegexWithMaxMinLengthValidator any2To3(".*", 2, 3);
    const std::string e = "\xC3\xA9";              // one unit, two bytes
    const std::string emoji = "\xF0\x9F\x98\x80";  // two units
    struct Row {
        // A reference, so the validators declared above must outlive the rows.
        const BaseValidator& validator;
        std::string value;
        bool valid;
    };
    // Seven emoji and an "a" make 7 * 2 + 1 = 15 units but 29 bytes, so counting bytes would
    // refuse that row. A lone emoji passes the 2 to 3 rule only when counted in units: it is one
    // character and four bytes.
    const std::vector<Row> rows{
        {fifteen, " 123456789012345 ", true},  // 17 with the spaces, 15 trimmed
        {fifteen, "1234567890123456", false},
        {fifteen, e + e + e + e + e + e + e + e + e + e + e + e + e + e + e, true},
        {fifteen, emoji + emoji + emoji + emoji + emoji + emoji + emoji + "a", true},
        {fifteen, emoji + emoji + emoji + emoji + emoji + emoji + emoji + "ab", false},
        {fifteen, "a   b", true},  // inner spaces count and stay
        {negative, "a", false},
        {anyUpTo5, "\t12345\t", true},
        {anyUpTo5, "123456", false},
        {anyUpTo5, emoji + emoji + "a", true},
        {anyUpTo5, emoji + emoji + emoji, false},
        {any2To3, "a", false},
        {any2To3, emoji, true},
        {any2To3, "abc", true},
        {any2To3, "abcd", false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.validator.isValid(row.value), row.valid) << row.value;
}

TEST(BaseValidator, RegexRulesMatchTheWholeValue) {
    struct Row {
        std::string pattern;
        std::string value;
        bool valid;
    };
    const std::vector<Row> rows{
        {R"(\d{3})", "123", true},
        {R"(\d{3})", "1234", false},  // a match inside the value is not enough
        {R"(\d{3})", "a123", false},
        {"a|ab", "ab", true},
    };
    for (const auto& row : rows) {
        // The limits of 10 and 1 to 10 fit every value in the table, so the pattern alone decides
        // and all three classes must agree.
        EXPECT_EQ(RegexValidator(row.pattern).isValid(row.value), row.valid) << row.pattern << " " << row.value;
        EXPECT_EQ(RegexWithLengthValidator(row.pattern, 10).isValid(row.value), row.valid) << row.pattern;
        EXPECT_EQ(RegexWithMaxMinLengthValidator(row.pattern, 1, 10).isValid(row.value), row.valid) << row.pattern;
    }
}

TEST(BaseValidator, PatternThatDoesNotCompileRefusesEverything) {
    // An unclosed group, an unclosed class and a reversed repeat count. The constructors must not
    // throw, and the values are short enough that the length limits cannot be the cause of a
    // refusal.
    const RegexValidator regex("^(\\d");
    const RegexWithLengthValidator withLength("[", 10);
    const RegexWithMaxMinLengthValidator withMinMax("a{2,1}", 0, 10);
    for (const std::string value : {"1", "(1", "[", "a"}) {
        EXPECT_FALSE(regex.isValid(value));
        EXPECT_FALSE(withLength.isValid(value));
        EXPECT_FALSE(withMinMax.isValid(value));
    }
    // The text is kept as given even when it did not compile.
    EXPECT_EQ(regex.pattern(), "^(\\d");
}

}  // namespace
}  // namespace tazu::core
