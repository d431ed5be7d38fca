/*
 * Assembles the text form in one growing string. The public adders turn their value into text and
 * end in raw(), the one place that writes separators and keys, and they return the builder so that
 * calls can be chained.
 */
#include "TazuCore/domain/interactors/RequestText.h"

#include "TazuCore/utils/Redaction.h"

namespace tazu::core::requestText {

Builder::Builder(std::string_view typeName) : text_(typeName) { text_ += '('; }

Builder& Builder::raw(std::string_view key, std::string_view shown) {
    if (!first_) text_ += ", ";
    first_ = false;
    text_ += key;
    text_ += '=';
    text_ += shown;
    return *this;
}

Builder& Builder::text(std::string_view key, std::string_view value) { return raw(key, value); }

Builder& Builder::text(std::string_view key, const std::optional<std::string>& value) {
    return raw(key, value ? std::string_view(*value) : std::string_view("null"));
}

// The temporary string lives until raw() returns, and raw() has copied it by then.
Builder& Builder::number(std::string_view key, std::int64_t value) { return raw(key, std::to_string(value)); }

Builder& Builder::number(std::string_view key, const std::optional<std::int64_t>& value) {
    return value ? number(key, *value) : raw(key, "null");
}

Builder& Builder::flag(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }

Builder& Builder::secret(std::string_view key) { return raw(key, redaction::kMask); }

Builder& Builder::secret(std::string_view key, bool present) { return present ? secret(key) : raw(key, "null"); }

// Names "email" and null give "[email=***, null]"; an empty list gives "[]", unlike an absent one.
Builder& Builder::hiddenValues(std::string_view key, const std::vector<std::optional<std::string>>& names) {
    std::string shown = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) shown += ", ";
        if (!names[i]) {
            shown += "null";
            continue;
        }
        shown += *names[i];
        shown += '=';
        shown += redaction::kMask;
    }
    shown += ']';
    return raw(key, shown);
}

// The parenthesis goes onto a copy, so the builder can take more values afterwards.
std::string Builder::str() const { return text_ + ')'; }

}  // namespace tazu::core::requestText
