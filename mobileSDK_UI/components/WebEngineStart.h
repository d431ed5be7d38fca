#pragma once

#include <array>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>
#include <sys/types.h>

#include "mobileSDK_UI/services/PageEngine.h"

namespace mobileSDK_UI {

// What the web engine looks at when it starts its first page, to choose whether its renderers run
// in its sandbox. With the sandbox on, the engine ends the process at once where it cannot start
// it: as root, or when the real, effective and saved user ids (or group ids) differ; and whatever
// its sandbox, it ends a process whose real and effective user ids differ.
struct WebEngineStartFacts {
    // Real, effective and saved.
    std::array<uid_t, 3> userIds{};
    std::array<gid_t, 3> groupIds{};
    // QTWEBENGINE_DISABLE_SANDBOX is set, to any value: the sandbox is off.
    bool sandboxVariableSet = false;
    // QTWEBENGINE_CHROMIUM_FLAGS, when set (even empty): the engine's switches are then these,
    // and not the application's arguments.
    std::optional<QString> chromiumFlags;
    // The application's arguments; only those after `--webEngineArgs` are the engine's.
    QStringList arguments;
};

// Why the engine cannot start its pages with these facts (what to do about it included), or
// nothing when it can.
std::optional<std::string> webEngineStartRefusal(const WebEngineStartFacts& facts);

// The facts of this process now.
WebEngineStartFacts currentWebEngineStartFacts();

// The web engine of this process.
class WebEnginePages final : public PageEngine {
public:
    std::optional<std::string> startRefusal() const override {
        return webEngineStartRefusal(currentWebEngineStartFacts());
    }
};

}  // namespace mobileSDK_UI
