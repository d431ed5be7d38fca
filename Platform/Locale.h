#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The user's language settings, read from the POSIX locale environment.
struct LocaleInfo {
    std::string languageCode;                     // "en", "de", ...
    std::vector<std::string> preferredLanguages;  // "en-GB", "fr", ... in the user's order

    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    // LANGUAGE (a colon list) gives the preferred languages, else the first set of LC_ALL,
    // LC_MESSAGES and LANG; the language code comes from that first set variable. Code sets and
    // modifiers are dropped and "_" becomes "-". Without a usable setting ("C", "POSIX") the
    // language is English, as on a device that was never configured.
    static LocaleInfo fromEnvironment(const Environment& environment);
    static LocaleInfo current();
};

}  // namespace platform
