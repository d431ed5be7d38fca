/*
 * Turns a stream of reader tokens into an nlohmann::ordered_json tree and writes such a tree back
 * through a JsonWriter. Both directions walk nested containers with an explicit stack instead of
 * recursion, so deep input does not use up the call stack. While reading, the top Frame hands out
 * the place for the next value, which is either filled as a scalar or becomes a new container with
 * its own Frame. Numbers stay integers where 64 bits can hold them and become doubles otherwise.
 */
#include "TazuCore/utils/json/JsonElement.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tazu::core::json {

namespace {

using Object = nlohmann::ordered_json::object_t;

// Whether a decimal number that std::from_chars found out of range is too large (rather than
// too small, which reads as zero).
bool isTooLarge(std::string_view t) {
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    std::int64_t integerDigits = 0;
    // The minimum stands for "no nonzero digit seen yet"; real positions start at 0, so the two
    // cannot be confused.
    std::int64_t firstSignificant = std::numeric_limits<std::int64_t>::min();  // decimal exponent
    std::int64_t position = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++position) {
        if (t[i] != '0' && firstSignificant == std::numeric_limits<std::int64_t>::min()) firstSignificant = position;
    }
    integerDigits = position;
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++position) {
            if (t[i] != '0' && firstSignificant == std::numeric_limits<std::int64_t>::min()) firstSignificant = position;
        }
    }
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        for (; i < t.size(); ++i) {
            // Digits stop counting once the exponent reaches a thousand million, so it peaks at
            // 9,999,999,999 and cannot overflow however long the text is.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    // With only zero digits the value is zero whatever the exponent says, so it is not too large.
    if (firstSignificant == std::numeric_limits<std::int64_t>::min()) return false;
    // The value is 0.d... * 10^magnitude with d the first significant digit.
    const std::int64_t magnitude = integerDigits - firstSignificant + exponent;
    // The caller already knows the number is out of range, so the sign of the magnitude is enough.
    // For 1e400 it is 1 - 0 + 400 = 401, too large; for 0.001e-400 it is 1 - 3 - 400 = -402, too
    // small.
    return magnitude > 0;
}

// Tries the narrowest exact form first: signed, then unsigned, then double. The text must not be
// empty, since its first character is read directly.
bool readNumber(JsonReader& reader, std::string_view t, nlohmann::ordered_json& out) {
    const char* const first = t.data();
    const char* const last = t.data() + t.size();
    if (t.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t signedValue = 0;
        auto r = std::from_chars(first, last, signedValue);
        if (r.ec == std::errc() && r.ptr == last) {
            out = signedValue;
            return true;
        }
        // Covers the upper half of the unsigned range: 9223372036854775808 does not fit the signed
        // type but is still kept exactly.
        if (t[0] != '-') {
            std::uint64_t unsignedValue = 0;
            r = std::from_chars(first, last, unsignedValue);
            if (r.ec == std::errc() && r.ptr == last) {
                out = unsignedValue;
                return true;
            }
        }
    }
    // Integers beyond 64 bits also end up here and may be rounded to the nearest double.
    double value = 0;
    const auto r = std::from_chars(first, last, value);
    if (r.ec == std::errc() && r.ptr == last) {
        out = value;
        return true;
    }
    if (r.ec == std::errc::result_out_of_range) {
        if (isTooLarge(t)) return reader.fail("number too large for a double");
        // A number too small for a double keeps its sign: -1e-400 becomes -0.0.
        out = t[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    return reader.fail("malformed number");
}

bool readScalar(JsonReader& reader, nlohmann::ordered_json& out) {
    switch (reader.token()) {
        case JsonToken::String:
            out = std::string(reader.text());
            return true;
        case JsonToken::Number:
            return readNumber(reader, reader.text(), out);
        case JsonToken::True:
            out = true;
            return true;
        case JsonToken::False:
            out = false;
            return true;
        case JsonToken::Null:
            out = nullptr;
            return true;
        case JsonToken::Word: {
            // Only the bare words become special doubles; a quoted "NaN" arrives as a String token
            // and stays text.
            const std::string_view word = reader.text();
            if (word == "NaN") {
                out = std::numeric_limits<double>::quiet_NaN();
            } else if (word == "Infinity") {
                out = std::numeric_limits<double>::infinity();
            } else if (word == "-Infinity") {
                out = -std::numeric_limits<double>::infinity();
            } else {
                out = std::string(word);
            }
            return true;
        }
        case JsonToken::Error:
            return false;
        default:
            return reader.fail("expected a value");
    }
}

// One open container while reading. Objects look keys up linearly while small; past that a
// hash index keeps a hostile object with many keys from costing quadratic time.
struct Frame {
    static constexpr std::size_t kIndexFrom = 16;
    using Index = std::unordered_multimap<std::size_t, std::size_t>;

    // Points into the parent container's storage. It stays valid because only the top frame adds
    // entries, so the parent cannot grow and move its children while this one is open.
    nlohmann::ordered_json* node;
    // Stays null for arrays and for objects that never outgrow the linear search.
    std::unique_ptr<Index> index;

    // Returns where the next value goes. Arrays append and ignore the key; an object reuses the
    // entry of a repeated key, so {"a":1,"b":2,"a":3} yields a=3 in first position, then b=2.
    nlohmann::ordered_json* slot(std::string_view key) {
        if (node->is_array()) {
            node->get_ref<nlohmann::ordered_json::array_t&>().emplace_back();
            return &node->get_ref<nlohmann::ordered_json::array_t&>().back();
        }
        auto& object = node->get_ref<Object&>();
        // Working on the underlying vector avoids the map's own linear key search on each
        // insertion.
        auto& entries = static_cast<Object::Container&>(object);
        if (!index && entries.size() < kIndexFrom) {
            for (auto& entry : entries) {
                if (entry.first == key) return &entry.second;
            }
        } else {
            if (!index) {
                index = std::make_unique<Index>();
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    // Positions are stored rather than pointers, because appending may move the
                    // entries.
                    index->emplace(std::hash<std::string_view>{}(entries[i].first), i);
                }
            }
            const std::size_t hash = std::hash<std::string_view>{}(key);
            const auto [from, to] = index->equal_range(hash);
            for (auto it = from; it != to; ++it) {
                // Different keys can share a hash, so the key itself is compared too.
                if (entries[it->second].first == key) return &entries[it->second].second;
            }
            // The current size is the position the new entry is about to take, so this has to come
            // before the append.
            index->emplace(hash, entries.size());
        }
        entries.emplace_back(std::string(key), nullptr);
        return &entries.back().second;
    }
};

}  // namespace

bool readElement(JsonReader& reader, nlohmann::ordered_json& out) {
    JsonToken token = reader.token();
    if (token != JsonToken::BeginObject && token != JsonToken::BeginArray) return readScalar(reader, out);

    out = token == JsonToken::BeginObject ? nlohmann::ordered_json::object() : nlohmann::ordered_json::array();
    std::vector<Frame> stack;
    stack.push_back(Frame{&out, nullptr});
    std::string key;
    while (!stack.empty()) {
        token = reader.next();
        switch (token) {
            case JsonToken::Error:
                return false;
            case JsonToken::EndObject:
            case JsonToken::EndArray:
                // Closing the outermost container empties the stack and ends the loop, leaving its
                // end token as the current one, as the codecs require.
                stack.pop_back();
                continue;
            case JsonToken::Key:
                // Copied because the token's text may not survive the next call to next().
                key.assign(reader.text());
                continue;
            default:
                break;
        }
        // The key is used up here, before a nested object can overwrite the shared string.
        nlohmann::ordered_json* slot = stack.back().slot(key);
        if (token == JsonToken::BeginObject) {
            *slot = nlohmann::ordered_json::object();
            stack.push_back(Frame{slot, nullptr});
        } else if (token == JsonToken::BeginArray) {
            *slot = nlohmann::ordered_json::array();
            stack.push_back(Frame{slot, nullptr});
        } else if (!readScalar(reader, *slot)) {
            return false;
        }
    }
    return true;
}

void writeElement(JsonWriter& writer, const nlohmann::ordered_json& value) {
    using Json = nlohmann::ordered_json;
    struct Open {
        const Json* node;
        Json::const_iterator next;
    };
    std::vector<Open> stack;
    // Writes a scalar completely, but only opens a container and pushes it; the loop below writes
    // its members and its end.
    auto emit = [&](const Json& v) {
        switch (v.type()) {
            case Json::value_t::object:
                writer.beginObject();
                stack.push_back(Open{&v, v.cbegin()});
                return;
            case Json::value_t::array:
                writer.beginArray();
                stack.push_back(Open{&v, v.cbegin()});
                return;
            case Json::value_t::string:
                writer.string(v.get_ref<const Json::string_t&>());
                return;
            case Json::value_t::boolean:
                writer.boolean(v.get<bool>());
                return;
            case Json::value_t::number_integer:
                writer.number(v.get<std::int64_t>());
                return;
            case Json::value_t::number_unsigned:
                writer.number(v.get<std::uint64_t>());
                return;
            case Json::value_t::number_float:
                writer.number(v.get<double>());
                return;
            case Json::value_t::binary:
                // JSON has no bytes; they go out as an array of numbers.
                writer.beginArray();
                for (const auto byte : v.get_binary()) writer.number(static_cast<std::int64_t>(byte));
                writer.endArray();
                return;
            case Json::value_t::null:
            case Json::value_t::discarded:
                writer.null();
                return;
        }
    };
    emit(value);
    while (!stack.empty()) {
        Open& top = stack.back();
        if (top.next == top.node->cend()) {
            if (top.node->is_object()) {
                writer.endObject();
            } else {
                writer.endArray();
            }
            stack.pop_back();
            continue;
        }
        // Advanced before emit, which may push onto the stack and so invalidate the reference to
        // the top element.
        const auto current = top.next++;
        if (top.node->is_object()) writer.key(current.key());
        emit(*current);
    }
}

}  // namespace tazu::core::json
