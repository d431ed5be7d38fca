#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Size of the host's screen, for the "X-Screen-Res" header.
struct DeviceScreenResolutionInfo {
    DeviceScreenResolutionInfo(std::int32_t width, std::int32_t height) : width(width), height(height) {}

    std::int32_t width;
    std::int32_t height;
};

// The host application's version, bundle identifier and display name.
struct ApplicationInfo {
    ApplicationInfo(std::optional<std::string> version, std::optional<std::string> bundleId,
                    std::optional<std::string> appName)
        : version(std::move(version)), bundleId(std::move(bundleId)), appName(std::move(appName)) {}

    std::optional<std::string> version;
    std::optional<std::string> bundleId;
    std::optional<std::string> appName;
};

// What the request headers say about the device and the host application. Absent parts are null.
struct UserAgentData {
    UserAgentData(std::shared_ptr<const DeviceScreenResolutionInfo> screenInfo,
                  std::shared_ptr<const ApplicationInfo> applicationInfo)
        : screenInfo(std::move(screenInfo)), applicationInfo(std::move(applicationInfo)) {}

    // The request headers built from this data (see CustomHeaders.h).
    OrderedMap<std::string, std::string> getCustomHeaders() const;

    std::shared_ptr<const DeviceScreenResolutionInfo> screenInfo;
    std::shared_ptr<const ApplicationInfo> applicationInfo;
};

}  // namespace tazu::core
