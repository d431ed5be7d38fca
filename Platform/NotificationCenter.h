#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/streams/Cancellable.h"

namespace platform {

// Named notifications within the process, as a phone OS's notification centre gives them.
// Observers run synchronously, in the order they were added, on the thread that posts (in the
// SDK: the main thread). An observer may remove itself or others while a notification is
// delivered; observers added during a delivery first hear the next post.
class NotificationCenter {
public:
    struct Notification {
        std::string name;
        std::any userInfo;
    };
    using Observer = std::function<void(const Notification&)>;

    // The process-wide centre.
    static NotificationCenter& defaultCenter();

    // The observer stays registered until the returned Cancellable is cancelled or destroyed.
    [[nodiscard]] Cancellable addObserver(std::string name, Observer observer);
    void post(const std::string& name, std::any userInfo = {});

private:
    struct Entry {
        std::uint64_t id;
        std::string name;
        std::shared_ptr<Observer> observer;
    };

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
