/*
 * Runs a table of addresses through platform::UrlOpener with a recording handler in place, and
 * checks for each row both what open returns and whether the handler got the address.
 */
#include "Platform/qt/UrlOpener.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, OpensOnlyHttpAndHttpsAddresses) {
    std::vector<QUrl> opened;
    // setHandler hands back the handler it replaces; it is kept so that the last line can
    // reinstate it.
    const auto previous = platform::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://pay.example.com/policy?lang=en", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"tel:+123456", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(platform::UrlOpener::open(QUrl(QString::fromUtf8(c.url))), c.opens) << c.url;
        // A refused address must not reach the handler.
        EXPECT_EQ(opened.size(), c.opens ? 1U : 0U) << c.url;
    }
    platform::UrlOpener::setHandler(previous);
}

}  // namespace
