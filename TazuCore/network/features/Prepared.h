#pragma once

#include <memory>
#include <string>
#include <utility>

namespace tazu::core {

// A plug-in made from its configuration, or the invalid-argument message that refused the
// configuration. Clients are built once per session, so a refusal surfaces at set-up.
template <typename Plugin>
class Prepared {
public:
    static Prepared of(std::shared_ptr<const Plugin> plugin) { return Prepared(std::move(plugin), {}); }
    static Prepared refused(std::string message) { return Prepared(nullptr, std::move(message)); }

    bool isPrepared() const { return plugin_ != nullptr; }
    const std::shared_ptr<const Plugin>& plugin() const { return plugin_; }
    const std::string& error() const { return error_; }

private:
    Prepared(std::shared_ptr<const Plugin> plugin, std::string error)
        : plugin_(std::move(plugin)), error_(std::move(error)) {}

    std::shared_ptr<const Plugin> plugin_;
    std::string error_;
};

}  // namespace tazu::core
