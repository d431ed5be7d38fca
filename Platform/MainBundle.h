#pragma once

#include <optional>
#include <string>

namespace platform {

// The host application's own bundle data, as the host registers it at start-up.
struct BundleInfo {
    std::optional<std::string> identifier;
    std::optional<std::string> version;
    std::optional<std::string> displayName;
};

// What the host registered; everything absent until it does.
BundleInfo mainBundle();
void setMainBundle(BundleInfo info);

}  // namespace platform
