/*
 * Builds the ordered identification headers from the host's user agent data and from facts about
 * the device, locale and bundle. The one-argument overload gathers those facts afresh through
 * HeaderSources::current() and hands them to the two-argument one, which works from its arguments
 * and the build constants alone. Each value passes through withoutControls() on its way into the
 * map.
 */
#include "TazuCore/CustomHeaders.h"

#include <string_view>

#include "Platform/MainBundle.h"
#include "TazuCore/BuildKonfig.h"
#include "TazuCore/PlatformType.h"

namespace tazu::core {
namespace {

std::string withoutControls(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below
        // without this cast, so UTF-8 text such as "é" (0xC3 0xA9) would be lost.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) clean.push_back(c);
    }
    return clean;
}

// "en-GB,zh-Hans-CN,de" -> "en,zh,de": each language up to its first "-", duplicates kept.
std::string acceptLanguage(const std::vector<std::string>& preferred) {
    std::string joined;
    for (std::size_t i = 0; i < preferred.size(); ++i) {
        if (i > 0) joined.push_back(',');
        std::string_view tag = preferred[i];
        // Without a "-", find() gives npos and substr() takes the whole tag; an empty list gives
        // an empty string.
        joined.append(tag.substr(0, tag.find('-')));
    }
    return joined;
}

}  // namespace

HeaderSources HeaderSources::current() {
    return HeaderSources{platform::DeviceInfo::current(), platform::LocaleInfo::current(),
                         platform::mainBundle().identifier};
}

OrderedMap<std::string, std::string> getCustomHeaders(const UserAgentData* userAgentData) {
    return getCustomHeaders(userAgentData, HeaderSources::current());
}

OrderedMap<std::string, std::string> getCustomHeaders(const UserAgentData* userAgentData,
                                                      const HeaderSources& sources) {
    const std::string coreVersion(BuildKonfig::coreVersion);
    const std::string corePackage(BuildKonfig::corePackageName);
    std::optional<std::string> appVersion;
    // An empty version counts as absent, so it leaves neither a trailing comma in the user agent
    // nor an empty UI-Version.
    if (userAgentData && userAgentData->applicationInfo && userAgentData->applicationInfo->version &&
        !userAgentData->applicationInfo->version->empty()) {
        appVersion = userAgentData->applicationInfo->version;
    }

    std::string userAgent = "harventSDK; ";
    userAgent.append(name(PlatformType::Ios)).append("; ");
    userAgent.append(sources.device.systemVersion).append("; ");
    userAgent.append(sources.device.name).append("; mobile SDK;");
    userAgent.append(coreVersion);
    // With core 0.12.3 and application version 2.1 the value ends in "mobile SDK;0.12.3,2.1".
    if (appVersion) userAgent.append(",").append(*appVersion);

    OrderedMap<std::string, std::string> headers;
    auto put = [&headers](const char* header, std::string_view value) { headers.put(header, withoutControls(value)); };
    put("X-User-Agent", userAgent);
    if (userAgentData && userAgentData->screenInfo) {
        put("X-Screen-Res", std::to_string(userAgentData->screenInfo->width) + "x" +
                                std::to_string(userAgentData->screenInfo->height));
    }
    put("X-Language", sources.locale.languageCode);
    put("Accept-Language", acceptLanguage(sources.locale.preferredLanguages));
    put("X-App-Data", "TazuCore; " + corePackage);
    put("X-Host-App-Data", sources.mainBundleIdentifier.value_or(corePackage));
    // Without a vendor identifier the header is still sent, with the literal text "null".
    put("X-Vendor-Id", sources.device.identifierForVendor.value_or("null"));
    put("Core-Version", coreVersion);
    if (appVersion) put("UI-Version", *appVersion);
    return headers;
}

OrderedMap<std::string, std::string> UserAgentData::getCustomHeaders() const {
    return tazu::core::getCustomHeaders(this);
}

}  // namespace tazu::core
