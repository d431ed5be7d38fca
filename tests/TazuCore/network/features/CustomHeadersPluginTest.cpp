/*
 * Checks that the plugin adds its configured headers after those already on the request, in the
 * order of the OrderedMap, and replaces none: Content-Type ends up there twice, first
 * application/json and later x. A header with an empty value, such as Accept-Language here, is
 * added too.
 */
#include "TazuCore/network/features/CustomHeadersPlugin.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(CustomHeadersPluginTest, AppendsEveryHeaderInMapOrderBesideExistingOnes) {
    OrderedMap<std::string, std::string> headers{{"X-User-Agent", "ua"}, {"Content-Type", "x"}, {"Accept-Language", ""}};
    auto plugin = CustomHeadersPlugin::prepare({headers}).plugin();
    HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test/v2/init"),
                        {{"Content-Type", "application/json"}}, "{}"};
    EXPECT_FALSE(plugin->onRequest(request));
    EXPECT_EQ(request.headers, (HttpHeaders{{"Content-Type", "application/json"},
                                            {"X-User-Agent", "ua"},
                                            {"Content-Type", "x"},
                                            {"Accept-Language", ""}}));
}

}  // namespace
}  // namespace tazu::core
