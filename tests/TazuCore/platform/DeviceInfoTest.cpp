/*
 * Checks three things: how the vendor identifier is derived from a machine id and an application
 * id, what the device record holds for a given machine id, and how POSIX locale variables become
 * language tags. The machine id and the environment are passed in, so those results don't depend
 * on the host. The main bundle is shared by the whole process, so the device test swaps it and
 * puts it back.
 */
#include "Platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "Platform/Locale.h"
#include "Platform/MainBundle.h"

namespace platform {
namespace {

// Upper-case UUID text, version 8, RFC variant.
bool isVendorUuid(const std::string& text) {
    // Checked first, because the fixed indexes 14 and 19 at the end need the full length.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison catches both a missing dash and a dash in the wrong place.
        if (dash != (text[i] == '-')) return false;
        if (!dash && !(std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] >= 'A' && text[i] <= 'F'))) {
            return false;
        }
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth, where the
    // variant bits 10xx allow only 8, 9, A or B.
    return text[14] == '8' && std::string("89AB").find(text[19]) != std::string::npos;
}

TEST(VendorIdentifier, StableUuidPerApplicationThatHidesTheMachineId) {
    const std::string machine = "4c4c4544003957108052b4c04f384833";
    const std::string shop = vendorIdentifier(machine, "com.shop.app");
    EXPECT_TRUE(isVendorUuid(shop)) << shop;
    // Guards the helper itself: lower-case text must be rejected, here at the first character.
    EXPECT_FALSE(isVendorUuid("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    EXPECT_EQ(vendorIdentifier(machine, "com.shop.app"), shop);
    // A set drops duplicates, so four entries mean that another application id, one changed
    // machine digit and an empty application id each give a new identifier.
    const std::set<std::string> distinct = {shop, vendorIdentifier(machine, "com.other.app"),
                                            vendorIdentifier("0" + machine.substr(1), "com.shop.app"),
                                            vendorIdentifier(machine, "")};
    EXPECT_EQ(distinct.size(), 4u);
    std::string digits = shop;
    std::erase(digits, '-');
    EXPECT_EQ(digits.find("4C4C4544"), std::string::npos);
}

TEST(DeviceInfo, ComesFromTheKernelAndTheInjectedMachineId) {
    // Restored on the last line; the checks in between are EXPECT, which carry on after a failure
    // and so still reach it.
    const BundleInfo saved = mainBundle();
    setMainBundle(BundleInfo{"com.shop.app", "1.0", "Shop"});
    const DeviceInfo device = DeviceInfo::current([] { return std::optional<std::string>("abc123"); });
    EXPECT_FALSE(device.systemName.empty());
    EXPECT_FALSE(device.systemVersion.empty());
    EXPECT_EQ(device.name, device.model);
    EXPECT_EQ(device.identifierForVendor, vendorIdentifier("abc123", "com.shop.app"));
    // Without a machine id there is no identifier at all, rather than one derived from empty text.
    EXPECT_FALSE(DeviceInfo::current([] { return std::optional<std::string>(); }).identifierForVendor.has_value());
    setMainBundle(saved);
}

TEST(LocaleInfo, ReadsThePosixEnvironment) {
    struct Row {
        std::map<std::string, std::string> env;
        std::string languageCode;
        std::vector<std::string> preferred;
    };
    // In the second row LANGUAGE sets the preferred list while the language code still comes from
    // LANG. LC_ALL and LC_MESSAGES each win over LANG, and C, POSIX or nothing set falls back to
    // "en".
    const std::vector<Row> rows = {
        {{{"LANG", "en_GB.UTF-8"}}, "en", {"en-GB"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr_CA:en_US:de"}}, "de", {"fr-CA", "en-US", "de"}},
        {{{"LC_ALL", "pt_BR.UTF-8@x"}, {"LANG", "en_US.UTF-8"}}, "pt", {"pt-BR"}},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, "ja", {"ja-JP"}},
        {{{"LANG", "C.UTF-8"}}, "en", {"en"}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", ":"}}, "en", {"en"}},
        {{}, "en", {"en"}},
    };
    for (const auto& row : rows) {
        auto info = LocaleInfo::fromEnvironment([&](std::string_view name) -> std::optional<std::string> {
            auto it = row.env.find(std::string(name));
            if (it == row.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(info.languageCode, row.languageCode);
        EXPECT_EQ(info.preferredLanguages, row.preferred);
    }
}

}  // namespace
}  // namespace platform
