#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "zelvoSDK/records/DecodingError.h"
#include "zelvoSDK/records/Result.h"

// The shared rules of the records' JSON forms: an optional member is written only when it holds
// a value and read only when present and not null; a required member must be there; other
// members are ignored; keys match exactly. Used by the records' own toJson/fromJson.
namespace zelvoSDK::jsonCoding {

using Json = nlohmann::ordered_json;

// Carries a decoding error from deep inside a record's reader to decodeObject, which turns it
// into a value; it never leaves this file's callers.
struct DecodingFailure {
    DecodingError error;
};

// Reads the members of one JSON object. Every reader throws DecodingFailure on a bad member, so
// only use it inside decodeObject.
class ObjectReader {
public:
    explicit ObjectReader(const Json& object) : object_(object) {}

    // The member, or null when it is missing or holds null.
    const Json* present(std::string_view key) const;

    std::optional<std::string> optionalText(std::string_view key) const;
    std::optional<std::int64_t> optionalInt64(std::string_view key) const;
    std::int64_t requiredInt64(std::string_view key) const;
    bool requiredBool(std::string_view key) const;

    [[noreturn]] static void fail(DecodingError::Kind kind, std::string_view key, std::string description);
    [[noreturn]] static void failTypeMismatch(std::string_view key, std::string_view expected, const Json& found);

private:
    const Json& required(std::string_view key) const;
    static std::int64_t int64Of(std::string_view key, const Json& value);

    const Json& object_;
};

// Runs `read(ObjectReader)` over `value`, which must be a JSON object; any failure becomes the
// error of the result.
template <class T, class Read>
Result<T, DecodingError> decodeObject(const Json& value, Read read) {
    if (!value.is_object()) {
        return DecodingError{DecodingError::Kind::TypeMismatch, "",
                             std::string("Expected an object but found ") + value.type_name()};
    }
    try {
        return read(ObjectReader(value));
    } catch (DecodingFailure& failure) {
        return std::move(failure.error);
    }
}

// The JSON value of `text`; a text that is not JSON is a DataCorrupted error, never a throw.
Result<Json, DecodingError> parseText(std::string_view text);

// T::fromJson over the parsed text.
template <class T>
Result<T, DecodingError> decodeText(std::string_view text) {
    auto parsed = parseText(text);
    if (!parsed) return std::move(parsed).error();
    return T::fromJson(parsed.value());
}

template <class T>
void putIfPresent(Json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = *value;
}

}  // namespace zelvoSDK::jsonCoding
