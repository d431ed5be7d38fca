#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tazu::core {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

// Display name of a level ("VERBOSE", "DEBUG", ...).
std::string_view logLevelName(LogLevel level);

// The core's handle on the logging facility: a tag and a message per line, written to a sink
// that the host may replace. Nothing secret may be passed in a message: card data, session
// ids, tokens and signatures go through the redaction helpers before they reach a line.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    static constexpr std::string_view defaultTag = "TazuCore";

    // Replaces the sink; an empty function restores the default (standard error).
    static void setSink(Sink sink);
    // Lines below this level are dropped before their text is built. Default: Info.
    static void setMinLevel(LogLevel level);
    static LogLevel minLevel();
    static bool isEnabled(LogLevel level);

    static void verbose(std::string_view tag, std::string_view message);
    static void debug(std::string_view tag, std::string_view message);
    static void info(std::string_view tag, std::string_view message);
    static void warn(std::string_view tag, std::string_view message, std::string_view error = {});
    static void error(std::string_view tag, std::string_view message, std::string_view error = {});

    static void write(LogLevel level, std::string_view tag, std::string_view message);
};

}  // namespace tazu::core

// Builds the message only when the level is enabled, so costly texts cost nothing when off.
#define TAZU_LOG(level, tag, message_expr)                                  \
    do {                                                                    \
        if (::tazu::core::Log::isEnabled(level)) {                          \
            ::tazu::core::Log::write((level), (tag), (message_expr));       \
        }                                                                   \
    } while (0)

#define TAZU_LOG_DEBUG(tag, message_expr) TAZU_LOG(::tazu::core::LogLevel::Debug, tag, message_expr)
