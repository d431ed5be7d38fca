/*
 * Reads typed members out of a JSON object and parses text into JSON. The readers look a member
 * up, check its kind and only then convert it. A bad member throws DecodingFailure, which
 * decodeObject catches and turns into the error of its result, so the readers can return plain
 * values. Text that cannot be parsed is reported by value instead, with no throw.
 */
#include "zelvoSDK/records/JsonRecordCoding.h"

#include <limits>

namespace zelvoSDK::jsonCoding {

// The pointer leads into the object being read and is good only while that object lives unchanged.
const Json* ObjectReader::present(std::string_view key) const {
    const auto found = object_.find(std::string(key));
    if (found == object_.end() || found->is_null()) return nullptr;
    return &*found;
}

// Missing and null are told apart here, unlike in present(), because each has its own error kind.
const Json& ObjectReader::required(std::string_view key) const {
    const auto found = object_.find(std::string(key));
    if (found == object_.end()) {
        fail(DecodingError::Kind::KeyNotFound, key, "No value associated with key \"" + std::string(key) + "\"");
    }
    if (found->is_null()) fail(DecodingError::Kind::ValueNotFound, key, "Expected a value but found null");
    return *found;
}

void ObjectReader::fail(DecodingError::Kind kind, std::string_view key, std::string description) {
    throw DecodingFailure{DecodingError{kind, std::string(key), std::move(description)}};
}

void ObjectReader::failTypeMismatch(std::string_view key, std::string_view expected, const Json& found) {
    fail(DecodingError::Kind::TypeMismatch, key,
         "Expected " + std::string(expected) + " but found " + std::string(found.type_name()));
}

std::optional<std::string> ObjectReader::optionalText(std::string_view key) const {
    const Json* value = present(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) failTypeMismatch(key, "a string", *value);
    return value->get_ref<const std::string&>();
}

// Shared by the optional and the required reader, so both accept exactly the same numbers. A value
// such as 5.0 is refused too, since the parser stores it as floating point.
std::int64_t ObjectReader::int64Of(std::string_view key, const Json& value) {
    // A quoted number or one with a fraction is not an integer.
    if (!value.is_number_integer()) failTypeMismatch(key, "an integer", value);
    // The parser stores non-negative integers as unsigned, so they can exceed the signed range.
    // 9223372036854775807 passes; 9223372036854775808 is refused here, where the conversion below
    // would otherwise turn it negative.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        fail(DecodingError::Kind::DataCorrupted, key, "The number does not fit in a signed 64-bit integer");
    }
    return value.get<std::int64_t>();
}

std::optional<std::int64_t> ObjectReader::optionalInt64(std::string_view key) const {
    const Json* value = present(key);
    if (value == nullptr) return std::nullopt;
    return int64Of(key, *value);
}

std::int64_t ObjectReader::requiredInt64(std::string_view key) const { return int64Of(key, required(key)); }

bool ObjectReader::requiredBool(std::string_view key) const {
    const Json& value = required(key);
    if (!value.is_boolean()) failTypeMismatch(key, "a boolean", value);
    return value.get<bool>();
}

Result<Json, DecodingError> parseText(std::string_view text) {
    // With exceptions off, the parser marks a failed parse by returning a discarded value, which
    // must be checked before anything reads it.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return DecodingError{DecodingError::Kind::DataCorrupted, "", "The given data was not valid JSON"};
    }
    return parsed;
}

}  // namespace zelvoSDK::jsonCoding
