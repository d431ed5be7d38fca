/*
 * Covers how redirect data compares, hashes and prints. Equality looks at url, params and
 * returnUrl, with params compared as a map, so their order does not count; the text form does show
 * that order. Absent and empty params are unequal but share a hash. A short last test fixes what
 * the enclosing Threeds2 and the iframe hold by default.
 */
#include "TazuCore/domain/entities/threeDSecure/Threeds2.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Redirect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

using Params = Threeds2Redirect::Params;

TEST(Threeds2Redirect, EqualWhenUrlParamsAsAMapAndReturnUrlAreEqual) {
    const Threeds2Redirect base("https://acs.example/c", Params{{"creq", "x"}, {"sid", "y"}}, "https://back");
    struct Row {
        const char* what;
        Threeds2Redirect other;
        bool equal;
    };
    const std::vector<Row> table{
        {"same values", Threeds2Redirect("https://acs.example/c", Params{{"creq", "x"}, {"sid", "y"}}, "https://back"),
         true},
        {"params in another order",
         Threeds2Redirect("https://acs.example/c", Params{{"sid", "y"}, {"creq", "x"}}, "https://back"), true},
        {"other param value", Threeds2Redirect("https://acs.example/c", Params{{"creq", "x"}, {"sid", "z"}}, "https://back"),
         false},
        {"other param key", Threeds2Redirect("https://acs.example/c", Params{{"creq", "x"}, {"sid2", "y"}}, "https://back"),
         false},
        {"fewer params", Threeds2Redirect("https://acs.example/c", Params{{"creq", "x"}}, "https://back"), false},
        {"no params", Threeds2Redirect("https://acs.example/c", std::nullopt, "https://back"), false},
        {"other url", Threeds2Redirect("https://acs.example/d", Params{{"creq", "x"}, {"sid", "y"}}, "https://back"),
         false},
        {"no return url", Threeds2Redirect("https://acs.example/c", Params{{"creq", "x"}, {"sid", "y"}}), false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(base == row.other, row.equal);
        // Compared the other way round as well, because equality has to be symmetric.
        EXPECT_EQ(row.other == base, row.equal);
        // Hashes are checked for the equal rows alone: equal objects must hash alike, whereas
        // unequal ones may collide.
        if (row.equal) {
            EXPECT_EQ(base.hashCode(), row.other.hashCode());
        }
    }
}

TEST(Threeds2Redirect, AbsentAndEmptyParamsDifferButHashAlike) {
    // Leaving the argument out gives an empty map; passing nullopt gives no map.
    const Threeds2Redirect empty("u");
    const Threeds2Redirect none("u", std::nullopt);
    EXPECT_EQ(empty.params, Params{});
    EXPECT_EQ(empty.returnUrl, std::nullopt);
    EXPECT_FALSE(empty == none);
    // "u" hashes to 117; an empty map and an absent one both count 0.
    EXPECT_EQ(empty.hashCode(), 117 * 31 * 31);
    // Worked out field by field: (117 * 31 + 0) * 31 + 0 = 112437, with the absent return URL
    // adding 0 too.
    EXPECT_EQ(none.hashCode(), 117 * 31 * 31);
}

TEST(Threeds2Redirect, TextFormShowsTheThreeFieldsInOrder) {
    struct Row {
        Threeds2Redirect redirect;
        std::string text;
    };
    // An absent value prints as null, an empty returnUrl as nothing after the equals sign, and b
    // and a stay in insertion order instead of being sorted.
    const std::vector<Row> table{
        {Threeds2Redirect("u"), "Threeds2Redirect(url=u, params={}, returnUrl=null)"},
        {Threeds2Redirect("u", std::nullopt, ""), "Threeds2Redirect(url=u, params=null, returnUrl=)"},
        {Threeds2Redirect("u", Params{{"b", "2"}, {"a", "1"}}, "r"), "Threeds2Redirect(url=u, params={b=2, a=1}, returnUrl=r)"},
    };
    for (const Row& row : table) EXPECT_EQ(row.redirect.toString(), row.text);
}

TEST(Threeds2, PartsDefaultToAbsentAndIframeParamsToAnEmptyMap) {
    const Threeds2 nothing;
    EXPECT_EQ(nothing.iframe, nullptr);
    EXPECT_EQ(nothing.redirect, std::nullopt);
    const Threeds2Iframe iframe("https://acs.example/fp");
    EXPECT_EQ(iframe.params, Params{});
}

}  // namespace
}  // namespace tazu::core
