/*
 * Checks the HTTP headers that getCustomHeaders builds from optional user agent data and a set of
 * host facts. The helper phone() gives fixed host facts and data() the user agent data, so the
 * expected headers can be written out as literals, order included. The tables vary one input at a
 * time against that baseline. The last test calls the member form, which takes no host facts, and
 * so checks only what follows from the data it passes in.
 */
#include "TazuCore/CustomHeaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tazu::core {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

HeaderSources phone() {
    HeaderSources sources;
    sources.device.systemVersion = "17.5";
    sources.device.name = "iPhone";
    sources.device.identifierForVendor = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    // The two parts feed different headers: the code "en" goes to X-Language, while the tags are
    // cut to their language for Accept-Language, so "en-GB" and "fr-CA" give "en,fr".
    sources.locale = platform::LocaleInfo{"en", {"en-GB", "fr-CA"}};
    sources.mainBundleIdentifier = "com.shop.app";
    return sources;
}

// Copies in iteration order, so comparing the resulting vectors also checks the order of the
// headers.
Headers entries(const OrderedMap<std::string, std::string>& map) { return {map.begin(), map.end()}; }

// Passing false leaves the application null, which is a different case from an application without
// a version. The bundle and name given here appear in no expected header: X-Host-App-Data comes
// from mainBundleIdentifier in the sources.
UserAgentData data(std::shared_ptr<const DeviceScreenResolutionInfo> screen, std::optional<std::string> version,
                   bool withApplication = true) {
    return UserAgentData(std::move(screen), withApplication ? std::make_shared<ApplicationInfo>(
                                                                  std::move(version), "com.ignored.bundle", "Ignored")
                                                            : nullptr);
}

TEST(CustomHeaders, NamesOrderAndValuesFollowTheUserAgentData) {
    const auto screen = std::make_shared<DeviceScreenResolutionInfo>(390, 844);
    const UserAgentData withScreen = data(screen, std::nullopt, false);
    const UserAgentData withVersion = data(screen, "1.4.0");
    const UserAgentData withEmptyVersion = data(screen, "");
    const UserAgentData versionWithoutScreen = data(nullptr, "1.4.0");

    const std::pair<std::string, std::string> agent{"X-User-Agent", "harventSDK; IOS; 17.5; iPhone; mobile SDK;0.12.3"};
    // The host's version follows the SDK's after a comma with no space: "0.12.3" and "1.4.0" give
    // "0.12.3,1.4.0".
    const std::pair<std::string, std::string> agentWithVersion{
        "X-User-Agent", "harventSDK; IOS; 17.5; iPhone; mobile SDK;0.12.3,1.4.0"};
    const std::pair<std::string, std::string> res{"X-Screen-Res", "390x844"};
    const Headers common = {
        {"X-Language", "en"},
        {"Accept-Language", "en,fr"},
        {"X-App-Data", "TazuCore; com.corvanel.tazu.core"},
        {"X-Host-App-Data", "com.shop.app"},
        {"X-Vendor-Id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"Core-Version", "0.12.3"},
    };
    // Puts the varying headers first, then the six common ones, then UI-Version if there is one.
    // That gives 1 + 6 = 7 headers without data, 2 + 6 = 8 with a screen and 2 + 6 + 1 = 9 with a
    // version too.
    auto build = [&](std::vector<std::pair<std::string, std::string>> head, std::optional<std::string> uiVersion) {
        Headers all = std::move(head);
        all.insert(all.end(), common.begin(), common.end());
        if (uiVersion) all.emplace_back("UI-Version", *uiVersion);
        return all;
    };

    struct Row {
        std::string label;
        // Points at the locals above, which outlive the rows; null stands for no user agent data.
        const UserAgentData* data;
        Headers expected;
    };
    const std::vector<Row> rows = {
        {"no user-agent data: seven headers", nullptr, build({agent}, std::nullopt)},
        {"screen only: eight headers", &withScreen, build({agent, res}, std::nullopt)},
        {"screen and version: nine headers", &withVersion, build({agentWithVersion, res}, "1.4.0")},
        {"empty version counts as none", &withEmptyVersion, build({agent, res}, std::nullopt)},
        {"version without screen", &versionWithoutScreen, build({agentWithVersion}, "1.4.0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(entries(getCustomHeaders(row.data, phone())), row.expected);
    }
}

TEST(CustomHeaders, PlatformFallbacksAndLanguageLists) {
    struct Row {
        std::string label;
        std::function<void(HeaderSources&)> change;
        std::string header;
        std::string value;
    };
    // Each row changes one field of a new phone() and names the one header it looks at. A missing
    // vendor identifier is sent as the four-letter text "null", and a missing bundle identifier
    // falls back to the SDK's own.
    const std::vector<Row> rows = {
        {"bundle without identifier", [](HeaderSources& s) { s.mainBundleIdentifier.reset(); }, "X-Host-App-Data",
         "com.corvanel.tazu.core"},
        {"no vendor identifier", [](HeaderSources& s) { s.device.identifierForVendor.reset(); }, "X-Vendor-Id", "null"},
        {"duplicates kept", [](HeaderSources& s) { s.locale.preferredLanguages = {"en-GB", "en-US", "de"}; },
         "Accept-Language", "en,en,de"},
        {"script and region cut", [](HeaderSources& s) { s.locale.preferredLanguages = {"zh-Hans-CN"}; },
         "Accept-Language", "zh"},
        {"no region", [](HeaderSources& s) { s.locale.preferredLanguages = {"de"}; }, "Accept-Language", "de"},
        {"no languages", [](HeaderSources& s) { s.locale.preferredLanguages.clear(); }, "Accept-Language", ""},
        {"language code unchanged", [](HeaderSources& s) { s.locale.languageCode = "pt"; }, "X-Language", "pt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        HeaderSources sources = phone();
        row.change(sources);
        auto headers = getCustomHeaders(nullptr, sources);
        // get gives null for an absent header, so the row without languages needs Accept-Language
        // to be present with an empty value. The check also guards the dereference below.
        ASSERT_NE(headers.get(row.header), nullptr);
        EXPECT_EQ(*headers.get(row.header), row.value);
    }
}

// Host data with line breaks must not add headers of its own.
TEST(CustomHeaders, ControlCharactersAreDroppedFromValues) {
    // Only the CR and LF go; the text on both sides is joined, so "1.0\r\nX-Evil: 1" becomes
    // "1.0X-Evil: 1" and stays inside its own value.
    const UserAgentData injected = data(nullptr, "1.0\r\nX-Evil: 1");
    HeaderSources sources = phone();
    sources.device.name = "Pixel\n";
    auto headers = getCustomHeaders(&injected, sources);
    EXPECT_EQ(*headers.get("UI-Version"), "1.0X-Evil: 1");
    EXPECT_EQ(*headers.get("X-User-Agent"), "harventSDK; IOS; 17.5; Pixel; mobile SDK;0.12.3,1.0X-Evil: 1");
    EXPECT_FALSE(headers.contains("X-Evil"));
}

TEST(CustomHeaders, MemberFormUsesThisDevice) {
    const UserAgentData withVersion = data(std::make_shared<DeviceScreenResolutionInfo>(1, 2), "2.0");
    auto headers = withVersion.getCustomHeaders();
    // Agent, screen, the six common headers and UI-Version make nine.
    EXPECT_EQ(headers.size(), 9u);
    EXPECT_EQ(*headers.get("X-Screen-Res"), "1x2");
    EXPECT_EQ(headers.begin()->first, "X-User-Agent");
}

}  // namespace
}  // namespace tazu::core
