#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonElement.h"
#include "TazuCore/utils/json/JsonReader.h"
#include "TazuCore/utils/json/JsonWriter.h"

namespace tazu::core::json {

// How one kind of value travels. Every codec has the same three static functions:
//   static bool read(JsonReader& r, V& out);  // r.token() is the value's first token; on success
//                                            // r.token() is its last token. Failures go through
//                                            // r.fail(...) (or failExpected) and return false.
//   static void write(JsonWriter& w, const V& v);
//   static void text(std::string& out, const V& v);  // the diagnostic text form
// The specialisations below cover the property kinds of the wire records; records themselves
// get theirs from JsonRecord.h. A custom codec for one field (see Key::codec) has the same shape.
template <typename V>
struct Codec {
    static_assert(sizeof(V) == 0,
                  "no JSON codec for this type: a record needs its own static jsonSpec(), an enum a "
                  "json::Codec specialisation or a field codec (json::EnumByName)");
};

// Reports that the current token is not the kind of value the property needs. The message names
// only kinds, never the input's characters.
inline bool failExpected(JsonReader& r, std::string_view expected) {
    if (r.failed()) return false;
    std::string_view found = "something else";
    switch (r.token()) {
        case JsonToken::BeginObject: found = "an object"; break;
        case JsonToken::BeginArray: found = "an array"; break;
        case JsonToken::String: found = "a quoted text"; break;
        case JsonToken::Number: found = "a number"; break;
        case JsonToken::True:
        case JsonToken::False: found = "a boolean"; break;
        case JsonToken::Null: found = "null"; break;
        case JsonToken::Word: found = "an unquoted word"; break;
        default: break;
    }
    std::string what = "expected ";
    what.append(expected).append(", found ").append(found);
    return r.fail(what);
}

// Texts: a quoted string, or under lenient reading any bare token as its characters (627 reads
// as "627", true as "true").
template <>
struct Codec<std::string> {
    // The room of a text without a heap buffer. Not a constant: std::string is constexpr only
    // where the compiler and the library agree on it (clang 14 with libstdc++ 12 does not); once
    // inlined it folds to one.
    static std::size_t shortTextCapacity() noexcept { return std::string().capacity(); }

    static bool read(JsonReader& r, std::string& out) {
        switch (r.token()) {
            case JsonToken::String:
            case JsonToken::Number:
            case JsonToken::True:
            case JsonToken::False:
            case JsonToken::Word:
                // A fresh value is built rather than assigned: the general assignment is the
                // slower path, and worth it only to reuse a heap buffer.
                if (out.capacity() > shortTextCapacity() && out.capacity() >= r.text().size()) {
                    out.assign(r.text());
                } else {
                    out = std::string(r.text());
                }
                return true;
            default:
                return failExpected(r, "a text");
        }
    }
    static void write(JsonWriter& w, const std::string& v) { w.string(v); }
    static void text(std::string& out, const std::string& v) { out += v; }
};

// Integers come bare or quoted; only an optional minus and digits are accepted, and the value
// must fit the property's width exactly (no rounding through double).
template <typename Int>
struct IntegerCodec {
    static bool read(JsonReader& r, Int& out) {
        constexpr std::string_view kExpected = sizeof(Int) == 4 ? "a 32-bit integer" : "a 64-bit integer";
        switch (r.token()) {
            case JsonToken::String:
            case JsonToken::Number:
            case JsonToken::Word:
                break;
            default:
                return failExpected(r, kExpected);
        }
        const std::string_view t = r.text();
        Int value = 0;
        const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            return r.fail(sizeof(Int) == 4 ? "number outside the 32-bit integer range"
                                           : "number outside the 64-bit integer range");
        }
        if (result.ec != std::errc() || result.ptr != t.data() + t.size()) {
            return r.fail(std::string("expected ").append(kExpected).append(", found a value that is not an integer"));
        }
        out = value;
        return true;
    }
    static void write(JsonWriter& w, Int v) { w.number(static_cast<std::int64_t>(v)); }
    static void text(std::string& out, Int v) { out += std::to_string(v); }
};

template <>
struct Codec<std::int32_t> : IntegerCodec<std::int32_t> {};
template <>
struct Codec<std::int64_t> : IntegerCodec<std::int64_t> {};

// Booleans: true/false, or under lenient reading the quoted texts "true" and "false".
template <>
struct Codec<bool> {
    static bool read(JsonReader& r, bool& out) {
        switch (r.token()) {
            case JsonToken::True:
                out = true;
                return true;
            case JsonToken::False:
                out = false;
                return true;
            case JsonToken::String:
                if (r.text() == "true" || r.text() == "false") {
                    out = r.text() == "true";
                    return true;
                }
                return r.fail("expected a boolean, found a text other than \"true\" or \"false\"");
            default:
                return failExpected(r, "a boolean");
        }
    }
    static void write(JsonWriter& w, bool v) { w.boolean(v); }
    static void text(std::string& out, bool v) { out += v ? "true" : "false"; }
};

// Any JSON value, kept and written unchanged.
template <>
struct Codec<nlohmann::ordered_json> {
    static bool read(JsonReader& r, nlohmann::ordered_json& out) { return readElement(r, out); }
    static void write(JsonWriter& w, const nlohmann::ordered_json& v) { writeElement(w, v); }
    static void text(std::string& out, const nlohmann::ordered_json& v) {
        JsonWriter w;
        writeElement(w, v);
        out += w.text();
    }
};

// A nullable property: JSON null reads as absent. Records leave an absent property out when
// writing; inside a list an absent element is written as null.
template <typename X, typename Inner = Codec<X>>
struct OptionalCodec {
    static bool read(JsonReader& r, std::optional<X>& out) {
        if (r.token() == JsonToken::Null) {
            out.reset();
            return true;
        }
        return Inner::read(r, out.emplace());
    }
    static void write(JsonWriter& w, const std::optional<X>& v) {
        if (v) {
            Inner::write(w, *v);
        } else {
            w.null();
        }
    }
    static void text(std::string& out, const std::optional<X>& v) {
        if (v) {
            Inner::text(out, *v);
        } else {
            out += "null";
        }
    }
};

template <typename X>
struct Codec<std::optional<X>> : OptionalCodec<X> {};

// Lists: a JSON array; elements are not nullable unless the element type is std::optional.
template <typename X, typename Element = Codec<X>>
struct ListCodec {
    static bool read(JsonReader& r, std::vector<X>& out) {
        if (r.token() != JsonToken::BeginArray) return failExpected(r, "an array");
        out.clear();
        for (std::size_t index = 0;; ++index) {
            if (r.next() == JsonToken::EndArray) return true;
            if (!Element::read(r, out.emplace_back())) {
                r.inIndex(index);
                return false;
            }
        }
    }
    static void write(JsonWriter& w, const std::vector<X>& v) {
        w.beginArray();
        for (const auto& e : v) Element::write(w, e);
        w.endArray();
    }
    static void text(std::string& out, const std::vector<X>& v) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ", ";
            Element::text(out, v[i]);
        }
        out += ']';
    }
};

template <typename X>
struct Codec<std::vector<X>> : ListCodec<X> {};

// Maps with text keys: a JSON object in the map's own order. A repeated key keeps its first
// position and takes the last value. The number of entries is capped far beyond any real answer
// (the provider's texts number a few hundred), low enough that keys built to collide in the
// map's hash index cannot stall the reader; a larger answer is refused as unreadable.
inline constexpr std::size_t kMaxMapEntries = 10'000;

template <typename X, typename Value = Codec<X>>
struct MapCodec {
    static bool read(JsonReader& r, OrderedMap<std::string, X>& out) {
        if (r.token() != JsonToken::BeginObject) return failExpected(r, "an object");
        out.clear();
        for (;;) {
            const JsonToken t = r.next();
            if (t == JsonToken::EndObject) return true;
            if (t != JsonToken::Key) return false;
            std::string key(r.text());  // before next(): the text may live in the reader's scratch buffer
            r.next();
            if (out.size() >= kMaxMapEntries && !out.contains(key)) {
                return r.fail("more than " + std::to_string(kMaxMapEntries) + " entries in one map");
            }
            // The value is read where it stays; a repeated key starts again from a default value.
            auto [entry, added] = out.tryEmplace(std::move(key));
            if (!added) entry->second = X{};
            if (!Value::read(r, entry->second)) {
                r.inMapKey(entry->first);
                return false;
            }
        }
    }
    static void write(JsonWriter& w, const OrderedMap<std::string, X>& v) {
        w.beginObject();
        for (const auto& [k, e] : v) {
            w.key(k);
            Value::write(w, e);
        }
        w.endObject();
    }
    static void text(std::string& out, const OrderedMap<std::string, X>& v) {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : v) {
            if (!first) out += ", ";
            first = false;
            out += k;
            out += '=';
            Value::text(out, e);
        }
        out += '}';
    }
};

template <typename X>
struct Codec<OrderedMap<std::string, X>> : MapCodec<X> {};

// An enum written by its entry name: name(e) found next to the enum, All its kAll... array.
//   json::key<&Payment::status>("status").codec<json::EnumByName<kAllPaymentStatus>>()
// Reading accepts exactly the entry names; anything else is a reading error.
template <const auto& All>
struct EnumByName {
    using Enum = std::remove_cvref_t<decltype(All[0])>;

    static bool read(JsonReader& r, Enum& out) {
        if (r.token() != JsonToken::String && r.token() != JsonToken::Word) return failExpected(r, "an entry name");
        for (const Enum e : All) {
            if (name(e) == r.text()) {
                out = e;
                return true;
            }
        }
        return r.fail("not an entry name of this enumeration");
    }
    static void write(JsonWriter& w, Enum v) { w.string(name(v)); }
    static void text(std::string& out, Enum v) { out += name(v); }
};

}  // namespace tazu::core::json
