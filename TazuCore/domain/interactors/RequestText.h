#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::core::requestText {

// Builds the diagnostic text form of a request, "Name(a=1, b=null)". Card data, tokens,
// signatures and the values the customer typed only ever appear as "***", so a request can be
// logged as a whole.
class Builder {
public:
    explicit Builder(std::string_view typeName);

    Builder& text(std::string_view key, std::string_view value);
    Builder& text(std::string_view key, const std::string& value) { return text(key, std::string_view(value)); }
    Builder& text(std::string_view key, const std::optional<std::string>& value);
    Builder& number(std::string_view key, std::int64_t value);
    Builder& number(std::string_view key, const std::optional<std::int64_t>& value);
    Builder& flag(std::string_view key, bool value);
    // "***" whatever the value, an empty one included.
    Builder& secret(std::string_view key);
    // "***" when present, "null" when not.
    Builder& secret(std::string_view key, bool present);
    // "[name=***, …]": the names the values were given under, each value hidden; "null" for none.
    template <typename NameValue>
    Builder& fieldValues(std::string_view key,
                         const std::optional<std::vector<std::shared_ptr<const NameValue>>>& values) {
        if (!values) return raw(key, "null");
        return fieldValues(key, *values);
    }
    template <typename NameValue>
    Builder& fieldValues(std::string_view key, const std::vector<std::shared_ptr<const NameValue>>& values) {
        std::vector<std::optional<std::string>> names;
        names.reserve(values.size());
        for (const auto& value : values)
            names.push_back(value ? std::optional<std::string>(value->name) : std::nullopt);
        return hiddenValues(key, names);
    }

    std::string str() const;

private:
    Builder& raw(std::string_view key, std::string_view shown);
    Builder& hiddenValues(std::string_view key, const std::vector<std::optional<std::string>>& names);

    std::string text_;
    bool first_ = true;
};

}  // namespace tazu::core::requestText
