#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "TazuCore/utils/json/JsonError.h"

namespace tazu::core {

// What the reader stands on after next().
enum class JsonToken : std::uint8_t {
    BeginObject,
    EndObject,
    BeginArray,
    EndArray,
    Key,     // a member name, quoted or bare; text() is the decoded name
    String,  // a quoted value; text() is the decoded characters
    Number,  // a bare value in JSON number syntax; text() is the token
    True,
    False,
    Null,
    Word,   // any other bare value: NaN, Infinity, -Infinity or unquoted text; text() is the token
    End,    // the one JSON text is complete and only whitespace follows
    Error,  // reading failed; error() says why and where. Every later next() repeats Error.
};

// A pull reader over one JSON text under the provider's lenient rules: keys and values may come
// without quotes (a bare token ends at whitespace or at one of , : { } [ ] "), and the literals
// NaN, Infinity and -Infinity are accepted as Words. Everything else is strict JSON: structure,
// escapes (\uXXXX with surrogate pairs), no raw control character (U+0000 to U+001F) inside a
// quoted string, well-formed UTF-8 everywhere, nothing after the value. One UTF-8 byte-order mark
// at the very start is skipped.
//
// The reader keeps its own stack of open containers and refuses nesting deeper than maxDepth,
// so no input can exhaust the call stack, and it never throws or reads out of bounds. It builds
// nothing: text() is a view into the input, or into a scratch buffer when the token had escapes,
// and stays valid until the next call to next().
class JsonReader {
public:
    static constexpr std::size_t kDefaultMaxDepth = 512;

    explicit JsonReader(std::string_view text, std::size_t maxDepth = kDefaultMaxDepth);

    JsonToken next();
    JsonToken token() const { return token_; }
    std::string_view text() const { return text_; }
    // Containers open at the current token (BeginObject counts its own object).
    std::size_t depth() const { return stack_.size(); }
    // Byte offset at which the current token starts.
    std::size_t offset() const { return tokenOffset_; }

    // Skips the value that the current token starts (a whole object or array, however deep);
    // afterwards the current token is that value's last token. False on a reading error.
    bool skipValue();

    // Value readers report a problem with the current value through fail(); always false.
    bool fail(std::string_view what);
    bool failed() const { return token_ == JsonToken::Error; }

    // While a failure unwinds, each level names where it was: the innermost record key gives the
    // message its context, and every level adds its step to the path.
    void inKey(std::string_view key, std::string_view serialName);
    void inMapKey(std::string_view key);
    void inIndex(std::size_t index);

    // The failure as one value; call only after failed().
    JsonError error() const;

private:
    enum class Expect : std::uint8_t { Value, ValueOrEndArray, Key, KeyOrEndObject, CommaOrEnd, Done };

    JsonToken readValue();
    JsonToken readKey();
    JsonToken closeContainer(char close);
    bool readQuoted();
    bool decodeEscaped(const char* runStart, const char* from);
    bool readBare();
    bool readHex4(const char* at, char32_t& out);
    void skipWhitespace();
    JsonToken failHere(std::string_view what);
    bool failAt(const char* at, std::string_view what);
    void prependPath(std::string_view step);

    const char* begin_;
    const char* p_;
    const char* end_;
    std::size_t maxDepth_;
    std::string stack_;  // '{' or '[' per open container
    Expect expect_ = Expect::Value;
    JsonToken token_ = JsonToken::End;
    std::size_t tokenOffset_ = 0;
    std::string_view text_;
    std::string scratch_;

    std::string what_;
    std::string context_;
    std::string path_;
    std::size_t errorOffset_ = 0;
};

}  // namespace tazu::core
