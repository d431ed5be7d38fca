/*
 * Checks three decisions around ACS data: whether it can be posted as a form, whether it is new
 * compared with earlier data, and which return url a page takes. The first looks at one Acs alone.
 * The second compares it with an earlier one, which may be missing, and takes the cascading flag
 * into account. AcsPage shares an Acs and falls back on its termUrl.
 */
#include "TazuCore/domain/entities/threeDSecure/Acs.h"
#include "TazuCore/domain/entities/threeDSecure/AcsPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

using Text = std::optional<std::string>;

TEST(Acs, AFormIsPostedOnlyWhenAllFourValuesAreThereAndNotEmpty) {
    struct Row {
        const char* what;
        Acs acs;
        bool expected;
    };
    // Each of the four values is in turn empty and then absent while the others are filled, so a
    // value left out of the check fails two rows. Values are not trimmed: a single blank counts as
    // present.
    const std::vector<Row> table{
        {"all four", Acs("pareq", "https://acs.example", "md", "https://shop.example/term"), true},
        {"empty paReq", Acs("", "https://acs.example", "md", "https://shop.example/term"), false},
        {"empty acsUrl", Acs("pareq", "", "md", "https://shop.example/term"), false},
        {"empty md", Acs("pareq", "https://acs.example", "", "https://shop.example/term"), false},
        {"empty termUrl", Acs("pareq", "https://acs.example", "md", ""), false},
        {"no paReq", Acs(std::nullopt, "https://acs.example", "md", "https://shop.example/term"), false},
        {"no acsUrl", Acs("pareq", std::nullopt, "md", "https://shop.example/term"), false},
        {"no md", Acs("pareq", "https://acs.example", std::nullopt, "https://shop.example/term"), false},
        {"no termUrl", Acs("pareq", "https://acs.example", "md", std::nullopt), false},
        {"nothing", Acs(), false},
        {"blanks count as values", Acs(" ", " ", " ", " "), true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.acs.hasPageData(), row.expected);
    }
}

TEST(Acs, IsNewWhenUrlMdAndPaReqAllChangeAndTheTermUrlChangesOrThePaymentCascades) {
    const Acs full("pareq", "https://acs.example", "md", "https://shop.example/term");
    struct Row {
        const char* what;
        Acs current;
        // Absent when there is no earlier data, which differs from an earlier Acs without values.
        std::optional<Acs> previous;
        bool cascading;
        bool expected;
    };
    // Url, md and paReq must all differ from the earlier data. The termUrl must differ too, unless
    // the payment cascades: "same termUrl" is false, but true with cascading. Cascading replaces
    // only that last condition, so the same data again stays false. With no earlier data, a value
    // that is absent now counts as unchanged, which is why first data without md is not new.
    const std::vector<Row> table{
        {"first data", full, std::nullopt, false, true},
        {"first data without md", Acs("pareq", "https://acs.example", std::nullopt, "t"), std::nullopt, false, false},
        {"first data without termUrl", Acs("pareq", "https://acs.example", "md"), std::nullopt, false, false},
        {"first data without termUrl, cascading", Acs("pareq", "https://acs.example", "md"), std::nullopt, true, true},
        {"previous data without values", full, Acs(), false, true},
        {"same data again", full, full, false, false},
        {"same data again, cascading", full, full, true, false},
        {"all four changed", full, Acs("p0", "https://acs0.example", "m0", "t0"), false, true},
        {"same termUrl", full, Acs("p0", "https://acs0.example", "m0", "https://shop.example/term"), false, false},
        {"same termUrl, cascading", full, Acs("p0", "https://acs0.example", "m0", "https://shop.example/term"), true,
         true},
        {"same md", full, Acs("p0", "https://acs0.example", "md", "t0"), false, false},
        {"same paReq", full, Acs("pareq", "https://acs0.example", "m0", "t0"), false, false},
        {"same acsUrl", full, Acs("p0", "https://acs.example", "m0", "t0"), false, false},
        {"both without paReq", Acs(std::nullopt, "u", "m", "t"), Acs(std::nullopt, "u0", "m0", "t0"), false, false},
        {"empty versus absent counts as a change", Acs("", "", "", ""), Acs(), false, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        // No earlier data is passed as a null pointer. Otherwise the pointer leads into the row's
        // optional, which outlives the call.
        const Acs* previous = row.previous ? &*row.previous : nullptr;
        EXPECT_EQ(row.current.isNewAfter(previous, row.cascading), row.expected);
    }
}

TEST(AcsPage, ReturnUrlDefaultsToTheTermUrlOfItsAcsUnlessGiven) {
    const auto withTerm = std::make_shared<const Acs>("p", "u", "m", "https://shop.example/term");
    // The fourth argument is left out, so this Acs has no termUrl for a page to take over.
    const auto withoutTerm = std::make_shared<const Acs>("p", "u", "m");
    struct Row {
        const char* what;
        AcsPage page;
        Text expected;
    };
    const std::vector<Row> table{
        {"no acs", AcsPage(), std::nullopt},
        {"acs with termUrl", AcsPage("<html/>", nullptr, std::nullopt, withTerm), "https://shop.example/term"},
        {"acs without termUrl", AcsPage(std::nullopt, nullptr, std::nullopt, withoutTerm), std::nullopt},
        {"given absent", AcsPage(std::nullopt, nullptr, std::nullopt, withTerm, std::nullopt), std::nullopt},
        {"given other", AcsPage(std::nullopt, nullptr, std::nullopt, withTerm, "https://other"), "https://other"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.page.returnUrl, row.expected);
    }
}

TEST(AcsPage, CarriesAFailure) {
    // The exception travels as an exception_ptr, which keeps its type, and the message is passed
    // on its own.
    const AcsPage page(std::nullopt, std::make_exception_ptr(std::runtime_error("timeout")), "timeout");
    // Rethrowing a null exception_ptr is undefined, so the test must stop here if the page lost
    // the error.
    ASSERT_TRUE(page.error);
    EXPECT_THROW(std::rethrow_exception(page.error), std::runtime_error);
    EXPECT_EQ(page.errorMessage, "timeout");
}

}  // namespace
}  // namespace tazu::core
