/*
 * Pins down how a card number, whole or half typed, is matched to an ordered list of card types.
 * The tables show the path: spaces are dropped, a short number is filled with zeros up to the
 * type's shortest length, and the first type whose pattern matches is returned, or null if none
 * does. Most tests build a manager from a list and compare the code of the type found. The last
 * one swaps the process-wide log sink to check what a broken pattern writes.
 */
#include "TazuCore/manager/CardTypesManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/Log.h"

namespace tazu::core {
namespace {

using Card = std::shared_ptr<const PaymentMethodCard>;

Card card(std::optional<std::string> code, std::optional<std::string> regExp,
          std::optional<std::int32_t> minLength = std::nullopt) {
    return std::make_shared<const PaymentMethodCard>(std::move(code), std::move(regExp), minLength, std::nullopt);
}

// A 4 and 12 digits, then nothing, three or six more: 13, 16 or 19 digits in total.
const std::string kVisa = R"(^4\d{12}(\d{3}){0,2}$)";
// The first four digits must lie in 5100-5599 or 2221-2720; twelve more make 16.
const std::string kMastercard = R"(^(5[1-5]\d{2}|222[1-9]|22[3-9]\d|2[3-6]\d{2}|27[01]\d|2720)\d{12}$)";
const std::string kAmex = R"(^3[47]\d{13}$)";
// Four digits from 2200 to 2204 and 12 to 15 more, so 16 to 19 in total.
const std::string kMir = R"(^220[0-4]\d{12,15}$)";

// Each length is the shortest its pattern accepts; a smaller one would leave a typed prefix too
// short to match after padding. Visa must stay first, because a test below compares the result
// with cards[0].
CardTypesManager::CardTypes brands() {
    return {card("visa", kVisa, 13), card("mastercard", kMastercard, 16), card("amex", kAmex, 15),
            card("mir", kMir, 16)};
}

// Two separate markers keep a type without a code apart from no type at all.
std::string codeOf(const Card& found) { return found ? found->code.value_or("<no code>") : "<none>"; }

TEST(CardTypesManager, RecognisesTheBrandWhileTheNumberIsTyped) {
    struct Row {
        std::string pan;
        std::string code;
    };
    // "2221" becomes 2221000000000000 and fits the mastercard range, while "5" becomes
    // 5000000000000000 and fails because the second digit must be 1 to 5. Padding stops at the
    // shortest length, so 14 digits stay 14 and fit no visa form.
    const std::vector<Row> rows{
        {"", "<none>"},
        {"4", "visa"},  // padded with zeros to 13 digits
        {"41", "visa"},
        {"4111111111111", "visa"},       // 13 digits as typed
        {"41111111111111", "<none>"},    // 14: longer than the shortest length, not padded
        {"411111111111111", "<none>"},   // 15
        {"4111111111111111", "visa"},    // 16
        {"4111111111111111111", "visa"}, // 19
        {"41111111111111111111", "<none>"},
        {"4111 1111 1111 1111", "visa"},  // spaces do not count
        {" 4 1 1 1 ", "visa"},
        {"4111-1111-1111-1111", "<none>"},  // hyphens do
        {"4111\t1111", "<none>"},           // nor does other white space
        {"5", "<none>"},  // 50... is no mastercard
        {"51", "mastercard"},
        {"2221", "mastercard"},
        {"2200", "mir"},
        {"37", "amex"},
        {"3", "<none>"},
        {"2202", "mir"},
        {"9", "<none>"},
        {"a", "<none>"},
    };
    const CardTypesManager manager(brands());
    for (const auto& row : rows) EXPECT_EQ(codeOf(manager.search(row.pan)), row.code) << "'" << row.pan << "'";
}

TEST(CardTypesManager, ListRulesAndPadding) {
    struct Row {
        std::string name;
        CardTypesManager::CardTypes cards;
        std::string pan;
        std::string code;
    };
    // "^40{5}$" needs six characters, which "4" reaches as 400000 under the default length of 6.
    // Three spaces also end up as 000000, whereas a truly empty number is answered before any
    // pattern is tried, even ".*". A broken pattern, a huge length or a null entry only rules out
    // its own type; the search goes on to the next.
    const std::vector<Row> rows{
        {"first match in list order wins", {card("first", "^4"), card("second", "^4")}, "4", "first"},
        {"later type when the first does not match", {card("first", "^5"), card("second", "^4")}, "4", "second"},
        {"absent pattern skipped even first", {card("absent", std::nullopt), card("visa", "^4")}, "4", "visa"},
        {"empty pattern skipped even first", {card("empty", ""), card("visa", "^4")}, "4", "visa"},
        {"absent pattern never returned", {card("absent", std::nullopt)}, "4", "<none>"},
        {"no shortest length pads to 6", {card("six", "^40{5}$")}, "4", "six"},
        {"no shortest length pads to 6, not 7", {card("seven", "^40{6}$")}, "4", "<none>"},
        {"padding uses the type's own length", {card("t13", "^40{12}$", 13)}, "4", "t13"},
        {"a longer number is not cut", {card("t6", "^\\d{6}$", 6)}, "12345678", "<none>"},
        {"a match anywhere counts", {card("inner", "11")}, "4110", "inner"},
        {"spaces only are tested as zeros", {card("zeros", "^0{6}$")}, "   ", "zeros"},
        {"empty number tries no pattern", {card("any", "")}, "", "<none>"},
        {"empty number is none even for an always-matching type", {card("all", ".*")}, "", "<none>"},
        {"negative shortest length pads nothing", {card("neg", "^4$", -3)}, "4", "neg"},
        {"absent code is still a card type", {card(std::nullopt, "^4")}, "4", "<no code>"},
        {"pattern that does not compile is no match", {card("broken", "^(4"), card("visa", "^4")}, "4", "visa"},
        {"absurd shortest length is no match",
         {card("huge", "^4", std::numeric_limits<std::int32_t>::max()), card("visa", "^4")}, "4", "visa"},
        {"missing entry is skipped", {nullptr, card("visa", "^4")}, "4", "visa"},
    };
    for (const auto& row : rows) {
        const CardTypesManager manager(row.cards);
        EXPECT_EQ(codeOf(manager.search(row.pan)), row.code) << row.name;
    }
}

// Comparing shared pointers compares addresses, so an equal copy of the entry would not pass.
TEST(CardTypesManager, ReturnsTheListEntryItselfAndKeepsTheList) {
    const auto cards = brands();
    const CardTypesManager manager(cards);
    EXPECT_EQ(manager.search("4111111111111111"), cards[0]);
    EXPECT_EQ(manager.cardTypes(), cards);
}

TEST(CardTypesManager, DefaultManagerFindsNothing) {
    const auto manager = CardTypesManager::defaultManager();
    // Stops the test here on null, since the next lines dereference the manager.
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->cardTypes().empty());
    for (const std::string pan : {"", "4", "4111111111111111", "   "}) EXPECT_EQ(manager->search(pan), nullptr);
}

TEST(CardTypesManager, MegabyteNumberIsAnsweredWithoutStalling) {
    CardTypesManager::CardTypes cards = brands();
    // Each digit can match in two ways, so a backtracking matcher may try 2^12 = 4096 paths from
    // one start before \D fails.
    cards.push_back(card("unanchored", R"((\d|\d){12}\D)", 16));  // costly at every start position
    cards.push_back(card("tail", "99$", 16));
    const CardTypesManager manager(cards);
    // 1 << 20 is 1,048,576 digits, and with no 9 among them the "99$" type cannot match.
    const std::string digits(1 << 20, '4');
    EXPECT_EQ(manager.search(digits), nullptr);
    // The match lies at the very end and in the last type, so neither the length nor the costly
    // pattern before it may cut the search short.
    EXPECT_EQ(codeOf(manager.search(digits + "99")), "tail");
    EXPECT_EQ(codeOf(manager.search(std::string(1 << 20, ' '))), "<none>");
}

// Collects log lines in memory. Level and sink are shared by the whole process, so both are put
// back after the test.
class CardTypesManagerLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line overwrites it, or TearDown would restore Verbose.
        previousLevel_ = Log::minLevel();
        Log::setMinLevel(LogLevel::Verbose);
        Log::setSink([this](LogLevel, std::string_view tag, std::string_view message) {
            // The views are copied into strings, as the text behind them need not outlive the
            // call.
            lines_.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        Log::setSink({});
        Log::setMinLevel(previousLevel_);
    }

    std::vector<std::string> lines_;

private:
    LogLevel previousLevel_ = LogLevel::Info;
};

TEST_F(CardTypesManagerLog, BadPatternIsLoggedByCodeAndNeverWithTheNumber) {
    const std::string pan = "4111111111111111";
    const CardTypesManager manager({card("broken_brand", "^(4[0-9"), card("visa", kVisa, 13)});
    EXPECT_EQ(codeOf(manager.search(pan)), "visa");
    EXPECT_EQ(manager.search("9999999999999999"), nullptr);
    // Two searches but one line: the bad pattern is reported once, not per search. The assertion
    // also guards lines_[0] below.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("broken_brand"), std::string::npos) << lines_[0];
    for (const auto& line : lines_) {
        // The broken pattern itself contains neither "4111" nor "9999", so a hit could come only
        // from a searched number.
        EXPECT_EQ(line.find("4111"), std::string::npos) << line;
        EXPECT_EQ(line.find("9999"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace tazu::core
