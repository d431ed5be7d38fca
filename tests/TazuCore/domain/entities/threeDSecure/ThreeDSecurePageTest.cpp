/*
 * Pins when a loaded URL ends a 3-D Secure step. A version one or challenge page is completed when
 * its return URL and the loaded URL, each cut at its first question mark, are equal character for
 * character; a frictionless page is not completed even by its own return URL. The remaining tests
 * fix the defaults and the enum's order and names.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

using Type = ThreeDSecurePageType;

TEST(ThreeDSecurePage, ALoadedUrlEndsTheStepWhenItMatchesTheReturnUrlBeforeTheQuery) {
    struct Row {
        const char* what;
        Type type;
        // Absent is not the same as empty: a challenge without a return URL is not completed even
        // by an empty loaded URL.
        std::optional<std::string> returnUrl;
        std::string loaded;
        bool completed;
    };
    const std::string back = "https://shop.example/3ds/back";
    // Cutting at the first question mark turns back?x?y and back?z both into back; cutting at the
    // last would leave back?x and no match. A trailing slash, letter case and a fragment are not
    // evened out, so they count.
    const std::vector<Row> table{
        {"same url", Type::ThreeDs1, back, back, true},
        {"challenge, same url", Type::ThreeDs2Challenge, back, back, true},
        {"query on the loaded url only", Type::ThreeDs1, back, back + "?PaRes=abc", true},
        {"different queries", Type::ThreeDs2Challenge, back + "?a=1", back + "?b=2", true},
        {"cut at the first question mark", Type::ThreeDs1, back + "?x?y", back + "?z", true},
        {"query on the return url only", Type::ThreeDs1, back + "?order=1", back, true},
        {"trailing slash", Type::ThreeDs1, back, back + "/", false},
        {"letter case", Type::ThreeDs2Challenge, back, "https://shop.example/3DS/back", false},
        {"differs before the query", Type::ThreeDs1, back + "?a=1", back + "x?a=1", false},
        {"fragment is not cut", Type::ThreeDs1, back, back + "#done", false},
        {"challenge without return url", Type::ThreeDs2Challenge, std::nullopt, back, false},
        {"challenge without return url, empty report", Type::ThreeDs2Challenge, std::nullopt, "", false},
        {"frictionless, even on its return url", Type::ThreeDs2Frictionless, back, back, false},
        {"unrelated page", Type::ThreeDs1, back, "https://acs.bank.example/pareq", false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        // The load URL is the same for each row. The unrelated row reports exactly that URL and
        // must not complete, so loading the page itself is not enough.
        const ThreeDSecurePage page("<html/>", "https://acs.bank.example/pareq", row.returnUrl, row.type);
        EXPECT_EQ(page.isCompletedBy(row.loaded), row.completed);
    }
}

TEST(ThreeDSecurePage, FrictionlessPageIgnoresItsOwnLoadUrl) {
    const ThreeDSecurePage page(std::nullopt, "https://acs.bank.example/fp", std::nullopt, Type::ThreeDs2Frictionless);
    EXPECT_FALSE(page.isCompletedBy("https://acs.bank.example/fp"));
}

TEST(ThreeDSecurePage, DefaultsToAVersionOnePageWithNothingSet) {
    const ThreeDSecurePage page;
    EXPECT_EQ(page.content, std::nullopt);
    EXPECT_EQ(page.loadUrl, std::nullopt);
    EXPECT_EQ(page.returnUrl, std::nullopt);
    EXPECT_EQ(page.type, Type::ThreeDs1);
}

TEST(ThreeDSecurePageType, EntriesKeepTheirOrdinalsAndNames) {
    struct Row {
        Type type;
        const char* name;
    };
    const std::vector<Row> table{
        {Type::ThreeDs1, "THREE_DS_1"},
        {Type::ThreeDs2Frictionless, "THREE_DS_2_FRICTIONLESS"},
        {Type::ThreeDs2Challenge, "THREE_DS_2_CHALLENGE"},
    };
    // Stops here on a size mismatch, because the loop indexes both lists up to table.size().
    ASSERT_EQ(kAllThreeDSecurePageType.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(static_cast<std::size_t>(table[i].type), i);
        EXPECT_EQ(kAllThreeDSecurePageType[i], table[i].type);
        EXPECT_EQ(name(table[i].type), table[i].name);
    }
}

}  // namespace
}  // namespace tazu::core
