#pragma once

#include <optional>
#include <string>

namespace mobileSDK_UI {

// Whether this process can show the flow's web pages (3-D Secure, APS). Asked before a page is
// shown, since a web engine that cannot start may end the whole process. Without a registered
// service, pages are shown.
class PageEngine {
public:
    virtual ~PageEngine() = default;

    // Why the pages cannot be shown, for the host; nothing when they can.
    virtual std::optional<std::string> startRefusal() const = 0;
};

}  // namespace mobileSDK_UI
