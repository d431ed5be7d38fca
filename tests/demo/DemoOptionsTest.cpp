/*
 * Exercises the demo's command line parser, which returns a variant holding either complete
 * options or one error message. Good input is checked field by field, bad input by the exact
 * message, since that text is how the user learns what to correct. Amounts get the most attention:
 * they arrive as decimal text and become whole minor units, scaled by the decimals that
 * currencyDecimals gives for the currency.
 */
#include "demo/qt/DemoOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zelvo::demo {
namespace {

using Arguments = std::vector<std::string>;

// Gives the error text, or "(parsed)" when the arguments were accepted. An unexpected success then
// fails as a readable string mismatch instead of throwing from std::get.
std::string errorOf(const Arguments& arguments) {
    const auto parsed = parseDemoOptions(arguments);
    const auto* message = std::get_if<std::string>(&parsed);
    return message ? *message : std::string("(parsed)");
}

TEST(DemoOptions, AGoodSetIsTakenWhole) {
    const auto parsed = parseDemoOptions({"--flow", "decline", "--action", "verify", "--amount", "1.234", "--currency",
                                          "bhd", "--card", "saved", "--api-host", "api.example.com", "--pictures",
                                          "/tmp/shots", "--dark"});
    // The streamed std::get runs only when the assertion fails, which is when the variant holds
    // the message; on success it would throw.
    ASSERT_TRUE(std::holds_alternative<DemoOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<DemoOptions>(parsed);
    EXPECT_EQ(options.flow, DemoOptions::Flow::Decline);
    EXPECT_EQ(options.action, DemoOptions::Action::Verify);
    EXPECT_EQ(options.amount, "1.234");
    // Given as "bhd" and stored in upper case, the only form currencyDecimals recognises.
    EXPECT_EQ(options.currency, "BHD");
    // BHD has three decimals, so 1.234 becomes 1234, while the amount field keeps the text as
    // typed.
    EXPECT_EQ(options.minorAmount, 1234);
    EXPECT_EQ(options.card, DemoOptions::Card::Saved);
    EXPECT_EQ(options.apiHost, "api.example.com");
    EXPECT_EQ(options.pictures, "/tmp/shots");
    EXPECT_TRUE(options.dark);
}

TEST(DemoOptions, NoArgumentsGiveAMockSaleOfTenDollarsWithANewCard) {
    const auto parsed = parseDemoOptions({});
    ASSERT_TRUE(std::holds_alternative<DemoOptions>(parsed));
    const auto& options = std::get<DemoOptions>(parsed);
    EXPECT_EQ(options.flow, DemoOptions::Flow::Success);
    EXPECT_EQ(options.action, DemoOptions::Action::Sale);
    // Ten dollars in cents.
    EXPECT_EQ(options.minorAmount, 1000);
    EXPECT_EQ(options.currency, "USD");
    EXPECT_EQ(options.card, DemoOptions::Card::New);
    EXPECT_TRUE(options.apiHost.empty());
    EXPECT_FALSE(options.dark);
}

TEST(DemoOptions, AWrongArgumentIsNamed) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // A value option at the end of the list has nothing to take, and an empty string counts as
    // missing too. "--dark" takes no value, so the "--currency" after it is read as an option of
    // its own. A host with a scheme is refused, not stripped.
    const Case cases[] = {
        {{"--colour", "red"}, "unknown argument \"--colour\""},
        {{"success"}, "unknown argument \"success\""},
        {{"--flow", "maybe"}, "--flow takes success or decline, not \"maybe\""},
        {{"--action", "refund"}, "--action takes sale, auth, tokenize or verify, not \"refund\""},
        {{"--card", "old"}, "--card takes new or saved, not \"old\""},
        {{"--amount"}, "--amount needs a value"},
        {{"--dark", "--currency"}, "--currency needs a value"},
        {{"--pictures", ""}, "--pictures needs a value"},
        {{"--api-host", "https://api.example.com"},
         "--api-host takes a host name without a scheme or path, such as api.example.com, not \"https://api.example.com\""},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(errorOf(arguments), message);
    }
}

TEST(DemoOptions, AmountsAreReadInTheCurrencysMinorUnits) {
    struct Case {
        std::string amount;
        std::string currency;
        std::int64_t minor;
    };
    // The fraction is padded to the currency's decimals: "0.5" GBP has one digit of two and gives
    // 50, and "10" EUR gives 1000. CLF has four, so 2.0001 gives 20001. Leading zeros do not
    // matter: "007.10" is 710.
    const Case cases[] = {
        {"10.00", "USD", 1000}, {"10", "EUR", 1000},  {"0.5", "GBP", 50},       {"1000", "JPY", 1000},
        {"1.5", "BHD", 1500},   {"0.001", "KWD", 1}, {"2.0001", "CLF", 20001}, {"007.10", "USD", 710},
    };
    for (const auto& [amount, currency, minor] : cases) {
        SCOPED_TRACE(amount + " " + currency);
        const auto parsed = parseDemoOptions({"--amount", amount, "--currency", currency});
        ASSERT_TRUE(std::holds_alternative<DemoOptions>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<DemoOptions>(parsed).minorAmount, minor);
    }
}

TEST(DemoOptions, ABadAmountOrCurrencySaysWhatIsWrong) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // Digits are needed on both sides of a point, and too many decimals are refused, not rounded.
    // Where no currency is given the USD default applies, hence the message for 10.001. The large
    // amount is 9223372036854775808 cents, one more than a signed 64-bit integer holds.
    const Case cases[] = {
        {{"--amount", "ten"}, "\"ten\" is not an amount: write it in major units, such as 10.00"},
        {{"--amount", "10,00"}, "\"10,00\" is not an amount: write it in major units, such as 10.00"},
        {{"--amount", "-5"}, "\"-5\" is not an amount: write it in major units, such as 10.00"},
        {{"--amount", "10."}, "\"10.\" is not an amount: write it in major units, such as 10.00"},
        {{"--amount", ".5"}, "\".5\" is not an amount: write it in major units, such as 10.00"},
        {{"--amount", "0.00"}, "the amount must be above 0"},
        {{"--amount", "10.001"}, "an amount in USD has at most 2 decimal places: 10.001"},
        {{"--amount", "10.5", "--currency", "JPY"}, "an amount in JPY has no decimal places: 10.5"},
        {{"--amount", "92233720368547758.08"}, "the amount 92233720368547758.08 is too large"},
        {{"--currency", "XYZ"}, "\"XYZ\" is not an ISO 4217 currency code (such as USD, EUR or JPY)"},
        {{"--currency", "US"}, "\"US\" is not an ISO 4217 currency code (such as USD, EUR or JPY)"},
        {{"--currency", "1234"}, "\"1234\" is not an ISO 4217 currency code (such as USD, EUR or JPY)"},
    };
    for (const auto& [arguments, message] : cases) {
        // Every row has at least two arguments, so the index is valid, and the second is the value
        // under test or its amount.
        SCOPED_TRACE(arguments[1]);
        EXPECT_EQ(errorOf(arguments), message);
    }
}

// An unknown code gives no value instead of a default of 2, so callers can tell it from a real
// answer.
TEST(DemoOptions, CurrencyDecimalsFollowIso4217) {
    EXPECT_EQ(currencyDecimals("USD"), 2);
    EXPECT_EQ(currencyDecimals("JPY"), 0);
    EXPECT_EQ(currencyDecimals("BHD"), 3);
    EXPECT_EQ(currencyDecimals("CLF"), 4);
    EXPECT_EQ(currencyDecimals("ZWL"), 2);
    EXPECT_EQ(currencyDecimals("usd"), std::nullopt);
    // Three characters, but not a code. A plain text search in a spaced list such as "USD BHD"
    // would find it across the gap.
    EXPECT_EQ(currencyDecimals("D B"), std::nullopt);
    EXPECT_EQ(currencyDecimals(""), std::nullopt);
}

}  // namespace
}  // namespace zelvo::demo
