#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"
#include "TazuCore/utils/json/JsonResult.h"

namespace tazu::core {

// A JSON object as an insertion-ordered map of its members (the session-id step reads a written
// body into one, puts "sid" last and writes it back).
using JsonObjectMap = OrderedMap<std::string, nlohmann::ordered_json>;

// The session's JSON reader and writer: compact output, null properties left out, unknown keys
// skipped, lenient reading (bare keys and values, quoted booleans and integers), NaN and the
// infinities allowed. Default values are written unless the settings say otherwise (the
// session's instance writes them). It holds nothing but its settings, so one instance may be
// used from any thread. Nothing here throws: reading returns a JsonResult, writing always
// succeeds.
class Json {
public:
    struct Settings {
        // False: an optional key whose value equals its default is left out (see JsonRecord.h).
        bool encodeDefaults = true;
    };

    Json() = default;
    explicit Json(Settings settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }

    // Any record (see JsonRecord.h), and any other type with a json::Codec: lists, text-keyed
    // maps, nlohmann::ordered_json.
    template <typename T>
    std::string encodeToString(const T& value) const {
        JsonWriter writer(settings_.encodeDefaults);
        json::Codec<T>::write(writer, value);
        return writer.take();
    }

    // Reads exactly one JSON value of type T; the whole text must be that value. On failure the
    // result holds the error alone (no partly read value).
    template <typename T>
    JsonResult<T> decodeFromString(std::string_view text) const {
        static_assert(std::is_default_constructible_v<T>, "reading needs a default constructor");
        try {
            JsonReader reader(text);
            T value = T();
            reader.next();
            if (!json::Codec<T>::read(reader, value) || reader.next() != JsonToken::End) return reader.error();
            return JsonResult<T>(std::move(value));
        } catch (const std::bad_alloc&) {
            return failure("out of memory while reading JSON");
        } catch (const std::exception&) {
            // A field codec threw; its message may quote the value, so it is not passed on.
            return failure("a value could not be read");
        }
    }

    JsonResult<JsonObjectMap> decodeToObjectMap(std::string_view text) const;
    std::string encodeObjectMap(const JsonObjectMap& map) const;

private:
    static JsonError failure(std::string_view what);

    Settings settings_;
};

}  // namespace tazu::core
