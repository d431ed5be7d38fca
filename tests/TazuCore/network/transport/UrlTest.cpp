#include "TazuCore/network/transport/Url.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(UrlTest, ParsesAbsoluteAddressesAndRefusesUnsafeOnes) {
    struct Row {
        std::string text;
        std::optional<std::string> shown;  // toString(), none when refused
        std::string path;
        std::optional<std::string> query;
    };
    std::vector<Row> rows{
        {"https://api.example.test/v2/init", "https://api.example.test/v2/init", "/v2/init", std::nullopt},
        {"HTTPS://API.Example.TEST/v2/Init?a=B", "https://api.example.test/v2/Init?a=B", "/v2/Init", "a=B"},
        {"https://api.example.test", "https://api.example.test/", "/", std::nullopt},
        {"https://api.example.test:443/x", "https://api.example.test/x", "/x", std::nullopt},
        {"https://api.example.test:8443/x?", "https://api.example.test:8443/x?", "/x", ""},
        {"https://acs.example.test/p?q=1#fragment", "https://acs.example.test/p?q=1", "/p", "q=1"},
        {"https://[::1]:8443/x", "https://[::1]:8443/x", "/x", std::nullopt},
        {"wss://ws.example.test/ws", "wss://ws.example.test/ws", "/ws", std::nullopt},
        {"api.example.test/v2/init", std::nullopt, "", std::nullopt},
        {"https://user:secret@api.example.test/", std::nullopt, "", std::nullopt},
        {"https:///path", std::nullopt, "", std::nullopt},
        {"https://api.example.test:0/", std::nullopt, "", std::nullopt},
        {"https://api.example.test:70000/", std::nullopt, "", std::nullopt},
        {"https://api.example.test/a b", std::nullopt, "", std::nullopt},
        {"https://api.example.test/a\r\nX: y", std::nullopt, "", std::nullopt},
        {"https://api.example.test/caf\xC3\xA9", std::nullopt, "", std::nullopt},
    };
    for (const auto& row : rows) {
        auto url = Url::parse(row.text);
        ASSERT_EQ(url.has_value(), row.shown.has_value()) << row.text;
        if (!url) continue;
        EXPECT_EQ(url->toString(), *row.shown) << row.text;
        EXPECT_EQ(url->encodedPath, row.path) << row.text;
        EXPECT_EQ(url->encodedQuery, row.query) << row.text;
    }
}

TEST(UrlTest, ResolvesRedirectTargetsAgainstTheRequest) {
    auto base = *Url::parse("https://api.example.test/v2/card/sale?x=1");
    struct Row {
        std::string reference;
        std::optional<std::string> expected;
    };
    std::vector<Row> rows{
        {"https://other.example.test/a", "https://other.example.test/a"},
        {"//other.example.test/a", "https://other.example.test/a"},
        {"/v2/status", "https://api.example.test/v2/status"},
        {"status?y=2", "https://api.example.test/v2/card/status?y=2"},
        {"../init", "https://api.example.test/v2/init"},
        {"../../../../init", "https://api.example.test/init"},
        {"./", "https://api.example.test/v2/card/"},
        {"?y=2", "https://api.example.test/v2/card/sale?y=2"},
        {"", "https://api.example.test/v2/card/sale?x=1"},
        {"http://api.example.test/v2/init", "http://api.example.test/v2/init"},
        {"mailto:someone", std::nullopt},
        {"/bad path", std::nullopt},
    };
    for (const auto& row : rows) {
        auto target = base.resolve(row.reference);
        ASSERT_EQ(target.has_value(), row.expected.has_value()) << row.reference;
        if (target) {
            EXPECT_EQ(target->toString(), *row.expected) << row.reference;
        }
    }
}

TEST(UrlTest, AppendedQueryParametersAreEncodedAndKeepWhatIsThere) {
    auto url = *Url::parse("https://api.example.test/v2/process/notification");
    url.appendQueryParameter("sid", "a b&c=d/é");
    EXPECT_EQ(url.target(), "/v2/process/notification?sid=a%20b%26c%3Dd%2F%C3%A9");
    url.appendQueryParameter("sid", "2");
    EXPECT_EQ(url.encodedQuery, "sid=a%20b%26c%3Dd%2F%C3%A9&sid=2");
    EXPECT_EQ(url.encodedPath, "/v2/process/notification");
}

}  // namespace
}  // namespace tazu::core
