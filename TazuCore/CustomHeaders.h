#pragma once

#include <optional>
#include <string>

#include "Platform/DeviceInfo.h"
#include "Platform/Locale.h"
#include "TazuCore/UserAgentData.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// The platform facts the headers report.
struct HeaderSources {
    platform::DeviceInfo device;
    platform::LocaleInfo locale;
    std::optional<std::string> mainBundleIdentifier;

    // This device, the user's locale and the host's registered bundle.
    static HeaderSources current();
};

// The headers every REST request of a session carries, in the order they are sent:
// "X-User-Agent", "X-Screen-Res" (with screen data), "X-Language", "Accept-Language",
// "X-App-Data", "X-Host-App-Data", "X-Vendor-Id", "Core-Version", "UI-Version" (with a non-empty
// application version). `userAgentData` may be null. Control characters (line breaks included)
// are dropped from every value, so host data cannot add headers of its own.
OrderedMap<std::string, std::string> getCustomHeaders(const UserAgentData* userAgentData);
OrderedMap<std::string, std::string> getCustomHeaders(const UserAgentData* userAgentData,
                                                      const HeaderSources& sources);

}  // namespace tazu::core
