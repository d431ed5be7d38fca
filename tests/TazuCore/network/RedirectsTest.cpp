/*
 * Checks which responses followableRedirect accepts and what target it works out from the request
 * URL and the Location header. The table mixes accepted and refused cases, where an empty
 * expectation means that the redirect must not be followed.
 */
#include "TazuCore/network/Redirects.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(RedirectsTest, FollowsOnlyHttpsOnTheSameHostAndPort) {
    auto from = *Url::parse("https://api.example.test/v2/card/sale");
    struct Row {
        int status;
        std::optional<std::string> location;
        std::optional<std::string> expected;
    };
    // Host names compare without regard to case and come out in lower case, and an explicit port
    // 443 equals the https default and is dropped. A Location starting with // takes over the
    // https scheme. Another port is refused, and so is the expected host name when it appears only
    // in the query. Status 300, 304 and 200 are not followed even with a usable Location.
    std::vector<Row> rows{
        {302, "/v2/other", "https://api.example.test/v2/other"},
        {301, "https://API.example.test/v2/x?y=1", "https://api.example.test/v2/x?y=1"},
        {303, "https://api.example.test:443/v2/x", "https://api.example.test/v2/x"},
        {307, "other", "https://api.example.test/v2/card/other"},
        {308, "/v2/x", "https://api.example.test/v2/x"},
        {302, "http://api.example.test/v2/x", std::nullopt},
        {302, "//api.example.test/v2/x", "https://api.example.test/v2/x"},
        {302, "https://other.example.test/v2/x", std::nullopt},
        {302, "https://api.example.test:8443/v2/x", std::nullopt},
        {302, "https://evil.test/?api.example.test", std::nullopt},
        {302, "javascript:alert(1)", std::nullopt},
        {302, std::nullopt, std::nullopt},
        {300, "/v2/x", std::nullopt},
        {304, "/v2/x", std::nullopt},
        {200, "/v2/x", std::nullopt},
    };
    for (const auto& row : rows) {
        HttpResponse response{row.status, {}, ""};
        // A row without a location produces a response with no such header at all, which differs
        // from an empty one.
        if (row.location) response.headers.push_back({"Location", *row.location});
        auto target = followableRedirect(from, response);
        // Fatal, so a target that is present below always has an expected text to compare with.
        ASSERT_EQ(target.has_value(), row.expected.has_value()) << row.status << " " << row.location.value_or("-");
        if (target) {
            EXPECT_EQ(target->toString(), *row.expected);
        }
    }
}

}  // namespace
}  // namespace tazu::core
