/*
 * Turns the POSIX locale variables into language tags. fromEnvironment() reads through the
 * callback it is given, and current() supplies getenv() for it. firstSet() picks the variable that
 * decides the language code, and languageTag() converts both its value and the LANGUAGE entries.
 */
#include "Platform/Locale.h"

#include <cstdlib>

namespace platform {
namespace {

// "en_GB.UTF-8@euro" -> "en-GB"; "C" and "POSIX" -> "".
std::string languageTag(std::string_view posixLocale) {
    std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    return tag;
}

std::optional<std::string> firstSet(const LocaleInfo::Environment& environment) {
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty value counts as unset, but "C" ends the search: LC_ALL=C with LANG=de_DE gives
        // English.
        if (auto value = environment(variable); value && !value->empty()) return value;
    }
    return std::nullopt;
}

}  // namespace

LocaleInfo LocaleInfo::fromEnvironment(const Environment& environment) {
    LocaleInfo info;
    const auto locale = firstSet(environment);
    const std::string mainTag = locale ? languageTag(*locale) : std::string();
    // Without a dash find() returns npos, so "fr" stays whole.
    info.languageCode = mainTag.empty() ? "en" : mainTag.substr(0, mainTag.find('-'));

    if (auto list = environment("LANGUAGE"); list && !list->empty()) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            auto colon = rest.find(':');
            // Empty and "C" entries are skipped: "de_DE::fr" gives "de-DE", "fr".
            if (auto tag = languageTag(rest.substr(0, colon)); !tag.empty()) info.preferredLanguages.push_back(tag);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // Also reached when LANGUAGE held no usable entry, so the list is never empty.
    if (info.preferredLanguages.empty()) info.preferredLanguages.push_back(mainTag.empty() ? "en" : mainTag);
    return info;
}

LocaleInfo LocaleInfo::current() {
    return fromEnvironment([](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace platform
