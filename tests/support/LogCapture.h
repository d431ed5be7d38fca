/*
 * Redirects the process's log to a list in memory for the life of the object, so a test can check
 * what was logged. The sink may be called from other threads, so writing and reading the list
 * share one mutex, and readers get copies.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "TazuCore/utils/Log.h"

namespace tazu::test {

// Collects every log record (debug level and up) while it lives, then restores the defaults.
class LogCapture {
public:
    struct Record {
        core::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture() : previousLevel_(core::Log::minLevel()) {
        core::Log::setMinLevel(core::LogLevel::Debug);
        // The sink holds `this`, which is why the class can be neither copied nor assigned.
        core::Log::setSink([this](core::LogLevel level, std::string_view tag, std::string_view message) {
            std::lock_guard lock(mutex_);
            // The views are copied into strings, so a record does not depend on the caller's
            // buffers.
            records_.push_back({level, std::string(tag), std::string(message)});
        });
    }
    ~LogCapture() {
        // Removed before the members it writes to are destroyed. An earlier sink is not brought
        // back, so captures should not overlap.
        core::Log::setSink(nullptr);
        core::Log::setMinLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records() const {
        std::lock_guard lock(mutex_);
        return records_;
    }
    std::vector<std::string> messages(const std::string& tag) const {
        std::vector<std::string> out;
        // Works on the copy from records() and takes no lock here; locking the same std::mutex
        // twice on a thread is undefined.
        for (const auto& r : records()) {
            if (r.tag == tag) out.push_back(r.message);
        }
        return out;
    }

private:
    core::LogLevel previousLevel_;
    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace tazu::test
