#include "Platform/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

Cancellable NotificationCenter::addObserver(std::string name, Observer observer) {
    const std::uint64_t id = nextId_++;
    entries_->push_back(Entry{id, std::move(name), std::make_shared<Observer>(std::move(observer))});
    return Cancellable([weak = std::weak_ptr(entries_), id] {
        if (auto entries = weak.lock()) {
            std::erase_if(*entries, [id](const Entry& entry) { return entry.id == id; });
        }
    });
}

void NotificationCenter::post(const std::string& name, std::any userInfo) {
    const Notification notification{name, std::move(userInfo)};
    // A snapshot of the observers at the time of posting; each is checked again right before its
    // call, so one removed by an earlier observer is not called.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Observer>>> targets;
    for (const auto& entry : *entries_) {
        if (entry.name == name) {
            targets.emplace_back(entry.id, entry.observer);
        }
    }
    for (const auto& [id, observer] : targets) {
        const bool stillThere = std::any_of(entries_->begin(), entries_->end(),
                                            [id = id](const Entry& entry) { return entry.id == id; });
        if (stillThere) {
            (*observer)(notification);
        }
    }
}

}  // namespace platform
