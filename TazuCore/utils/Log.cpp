/*
 * Filters log lines by a process-wide minimum level and passes the rest to one shared sink, or to
 * standard error while none is set. The level helpers end in write(), which checks the level,
 * copies the sink pointer under the mutex and calls the sink after releasing it. Level and sink
 * are static state, so a change applies to later lines from any thread.
 */
#include "TazuCore/utils/Log.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>

namespace tazu::core {
namespace {

std::atomic<LogLevel> gMinLevel{LogLevel::Info};

// Created on first call, so static initialisers of other translation units can already log or set
// a sink.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

// Held by shared_ptr so a line being written keeps its sink alive while the host swaps it.
std::shared_ptr<const Log::Sink>& sinkSlot() {
    static std::shared_ptr<const Log::Sink> sink;
    return sink;
}

void writeToStderr(LogLevel level, std::string_view tag, std::string_view message) {
    std::string line;
    // A level name of at most 7 characters and 4 separator characters fit in the 16 extra bytes.
    line.reserve(tag.size() + message.size() + 16);
    line.append(logLevelName(level)).append(" ").append(tag).append(": ").append(message).append("\n");
    std::cerr << line;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "VERBOSE";
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Error: return "ERROR";
        case LogLevel::Off: return "OFF";
    }
    return "UNKNOWN";
}

void Log::setSink(Sink sink) {
    // An empty function is stored as null, which is what makes write() fall back to standard
    // error.
    std::shared_ptr<const Sink> next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(next);
}

void Log::setMinLevel(LogLevel level) { gMinLevel.store(level); }
LogLevel Log::minLevel() { return gMinLevel.load(); }

bool Log::isEnabled(LogLevel level) {
    // With the minimum at Off (5) even Error (4) fails the comparison; the first test refuses
    // lines that carry Off themselves.
    return level != LogLevel::Off && static_cast<int>(level) >= static_cast<int>(gMinLevel.load());
}

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    if (!isEnabled(level)) return;
    std::shared_ptr<const Sink> sink;
    {
        // The lock covers the pointer copy only, so a sink may itself log or call setSink()
        // without a deadlock. Several threads can therefore be inside the sink at once.
        std::lock_guard lock(sinkMutex());
        sink = sinkSlot();
    }
    if (sink) {
        (*sink)(level, tag.empty() ? defaultTag : tag, message);
    } else {
        writeToStderr(level, tag.empty() ? defaultTag : tag, message);
    }
}

void Log::verbose(std::string_view tag, std::string_view message) { write(LogLevel::Verbose, tag, message); }
void Log::debug(std::string_view tag, std::string_view message) { write(LogLevel::Debug, tag, message); }
void Log::info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }

void Log::warn(std::string_view tag, std::string_view message, std::string_view error) {
    if (error.empty()) return write(LogLevel::Warn, tag, message);
    write(LogLevel::Warn, tag, std::string(message).append(": ").append(error));
}

void Log::error(std::string_view tag, std::string_view message, std::string_view error) {
    if (error.empty()) return write(LogLevel::Error, tag, message);
    write(LogLevel::Error, tag, std::string(message).append(": ").append(error));
}

}  // namespace tazu::core
