#include "TazuCore/validators/RegexPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tazu::core {
namespace {

TEST(RegexPattern, MatchesWithTheSyntaxOfServerPatterns) {
    struct Row {
        std::string pattern;
        std::string value;
        bool whole;
        bool somewhere;
    };
    const std::vector<Row> rows{
        {R"(^\d{4}$)", "1234", true, true},
        {R"(\d{3})", "a123b", false, true},
        // "$" is the end of the value, never "before a final newline".
        {R"(^\d{4}$)", "1234\n", false, false},
        {R"(\d{4}$)", "1234\n", false, false},
        // \d and \s are ASCII only: Arabic-Indic digits and a no-break space do not count.
        {R"(^\d+$)", "\xD9\xA1\xD9\xA2", false, false},
        {R"(^a\sb$)", "a\xC2\xA0" "b", false, false},
        {R"(^a\sb$)", "a\tb", true, true},
        // A whole match tries every alternative, not only the first that matches a prefix.
        {"a|ab", "ab", true, true},
        // \uhhhh names a code point; the value is matched by character, not by byte.
        {R"(^\u0041$)", "A", true, true},
        {"^.$", "\xC3\xA9", true, true},
        {R"(^[\u00C0-\u00FF]$)", "\xC3\xA9", true, true},
        // A value that is not UTF-8 matches nothing.
        {R"(\d)", "\xFF" "1", false, false},
        {"^$", "", true, true},
        {"x", "", false, false},
    };
    for (const auto& row : rows) {
        const auto pattern = RegexPattern::compile(row.pattern);
        ASSERT_TRUE(pattern->compiled()) << row.pattern << ": " << pattern->compileError();
        EXPECT_EQ(pattern->matchesWhole(row.value), row.whole) << row.pattern << " / " << row.value;
        EXPECT_EQ(pattern->matchesSomewhere(row.value), row.somewhere) << row.pattern << " / " << row.value;
    }
}

TEST(RegexPattern, TextThatDoesNotCompileMatchesNothing) {
    const std::vector<std::string> texts{
        "^(4", "[0-9", "a{2,1}", "(?<n>a)\\k<m>",
        "(*UCP)\\d",      // would widen \d beyond ASCII
        "\\C",            // could split a character
        "\xFF",           // not UTF-8
    };
    for (const auto& text : texts) {
        const auto pattern = RegexPattern::compile(text);
        EXPECT_FALSE(pattern->compiled()) << text;
        EXPECT_NE(pattern->compileError().find("offset"), std::string::npos) << text;
        EXPECT_EQ(pattern->text(), text);
        EXPECT_FALSE(pattern->matchesWhole("a"));
        EXPECT_FALSE(pattern->matchesSomewhere("(4"));
    }
}

TEST(RegexPattern, SameTextIsCompiledOnce) {
    EXPECT_EQ(RegexPattern::compile("^cached-[0-9]+$"), RegexPattern::compile("^cached-[0-9]+$"));
    EXPECT_NE(RegexPattern::compile("^cached-[0-9]+$"), RegexPattern::compile("^cached-[0-9]*$"));
}

// Without limits each of these runs for minutes or exhausts memory; with them the match gives
// up and answers no match.
TEST(RegexPattern, PathologicalPatternsOnLongValuesGiveUp) {
    struct Row {
        std::string pattern;
        std::string value;
    };
    const std::string megabyteOfDigits(1 << 20, '5');
    const std::vector<Row> rows{
        {"^(a|a)*b$", std::string(64, 'a')},                  // exponential backtracking
        {"(a+)+$", std::string(5000, 'a') + "!"},
        {R"((?:\d{3})+$)", megabyteOfDigits + "x"},           // deep group repetition
        {R"((\d|\d){12}\D)", megabyteOfDigits},               // costly at every start position
        {R"(^(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+$)", std::string(1 << 20, 'a')},
    };
    for (const auto& row : rows) {
        const auto pattern = RegexPattern::compile(row.pattern);
        ASSERT_TRUE(pattern->compiled()) << row.pattern;
        EXPECT_FALSE(pattern->matchesSomewhere(row.value)) << row.pattern;
        EXPECT_FALSE(pattern->matchesWhole(row.value)) << row.pattern;
    }
}

TEST(RegexPattern, LongValuesStillMatchWhatIsThere) {
    const std::string padding(1 << 20, 'x');
    EXPECT_TRUE(RegexPattern::compile(R"(4\d{15})")->matchesSomewhere(padding + "4111111111111111"));
    EXPECT_TRUE(RegexPattern::compile(R"(^x+$)")->matchesWhole(padding));
    EXPECT_FALSE(RegexPattern::compile(R"(^x+$)")->matchesWhole(padding + "y"));
}

TEST(RegexPattern, SharedBetweenThreads) {
    const auto pattern = RegexPattern::compile(R"(^4\d{12}(\d{3}){0,2}$)");
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const bool expected = i % 2 == 0;
                const std::string value = expected ? "4111111111111111" : "41111111111111";
                if (pattern->matchesSomewhere(value) != expected) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace tazu::core
