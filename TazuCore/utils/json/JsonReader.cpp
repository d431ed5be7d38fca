/*
 * Turns JSON text into tokens one call at a time, without building a tree. next() picks its step
 * from expect_, which holds what may come next, while stack_ tells a comma in an object from one
 * in an array. The scanning helpers move p_ past a token and set text_, copying into scratch_ only
 * once a backslash turns up. The first failure is stored and ends the reading. Callers then add
 * their keys and indexes to it from the innermost level outwards, and error() puts the message
 * together.
 */
#include "TazuCore/utils/json/JsonReader.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "TazuCore/utils/json/JsonWriter.h"
#include "TazuCore/utils/json/Utf8.h"

namespace tazu::core {

namespace {

// Bytes that end a bare token: JSON whitespace and the structural characters.
constexpr std::array<bool, 256> makeBareStops() {
    std::array<bool, 256> stops{};
    // The index is unsigned so that bytes from 0x80 up stay inside the table. A backslash is no
    // stop: bare tokens have no escapes and keep it as an ordinary character.
    for (unsigned char c : std::string_view(" \t\n\r,:{}[]\"")) stops[c] = true;
    return stops;
}
constexpr std::array<bool, 256> kBareStops = makeBareStops();

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Sets the top bit of each zero byte: 0x00 - 0x01 borrows to 0xFF, and ~v keeps out bytes whose
// own top bit was set. With bytes 00 01, lowest first, the borrow flags the 01 too, so only the
// lowest flag can be relied on.
constexpr std::uint64_t zeroByteMask(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// Flags the bytes below 0x20 among those below 0x80 (the others are flagged as non-ASCII).
constexpr std::uint64_t controlByteMask(std::uint64_t v) { return (v - kOnes * 0x20) & ~v & kHighs; }

// Flags each of the eight bytes that is '"', '\\', a control character or non-ASCII: the only
// bytes inside a quoted string that need more than copying. The lowest flag is always exact
// (a borrow only spills into higher bytes), which is all findStringSpecial needs.
constexpr std::uint64_t stringSpecialMask(std::uint64_t w) {
    // XOR with a repeated character turns the bytes equal to it into zero, so the zero test
    // doubles as a search for that character.
    return zeroByteMask(w ^ (kOnes * '"')) | zeroByteMask(w ^ (kOnes * '\\')) | controlByteMask(w) | (w & kHighs);
}

inline bool isStringSpecial(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

// The first byte from `s` on that stringSpecialMask would flag, or `end`: sixteen bytes a step
// where SSE2 is there (every x86-64), else eight.
inline const char* findStringSpecial(const char* s, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (end - s >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        // As signed bytes, everything below a space is a control character or a non-ASCII byte.
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                             _mm_cmplt_epi8(v, space));
        // Bit i of the mask stands for byte i, so the trailing zeros count the plain bytes in
        // front: mask 0x20 gives s + 5.
        if (const int mask = _mm_movemask_epi8(special)) return s + std::countr_zero(static_cast<unsigned>(mask));
        s += 16;
    }
#endif
    // Needs the first byte in memory to be the lowest of the word, or the lowest flag would not be
    // the first special byte. Other byte orders fall through to the byte loop.
    if constexpr (std::endian::native == std::endian::little) {
        while (end - s >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s, sizeof w);
            // A flag is bit 7 of its byte, so dividing by 8 gives the byte's index: the third byte
            // sets bit 23, and 23 / 8 = 2.
            if (const std::uint64_t special = stringSpecialMask(w)) return s + std::countr_zero(special) / 8;
            s += 8;
        }
    }
    while (s != end && !isStringSpecial(static_cast<unsigned char>(*s))) ++s;
    return s;
}

// Strict JSON has no raw control characters (U+0000 to U+001F) inside a string: they must come
// escaped. Lenient input bends the rules for keys and bare values only.
constexpr std::string_view kRawControl = "control character in a string (must be escaped)";
// A byte-order mark some servers put in front of a UTF-8 body.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// JSON number syntax: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && t[i] == '-') ++i;
    if (i >= n) return false;
    // A leading zero must stand alone: for "012" the scan stops at the 1, the final length test
    // fails, and readValue reports a Word.
    if (t[i] == '0') {
        ++i;
    } else if (isDigit(t[i])) {
        while (i < n && isDigit(t[i])) ++i;
    } else {
        return false;
    }
    if (i < n && t[i] == '.') {
        ++i;
        if (i >= n || !isDigit(t[i])) return false;
        while (i < n && isDigit(t[i])) ++i;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= n || !isDigit(t[i])) return false;
        while (i < n && isDigit(t[i])) ++i;
    }
    return i == n;
}

bool isPlainPathKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

// Keeps pointers into the text, not a copy, so the caller's buffer must outlive the reader and the
// views it hands out.
JsonReader::JsonReader(std::string_view text, std::size_t maxDepth)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {
    // One leading mark is skipped; offsets still count from the first byte of the input.
    if (text.starts_with(kUtf8Bom)) p_ += kUtf8Bom.size();
}

// expect_ is set by the previous step, so each call does one transition. For {"a":1} the calls
// return BeginObject, Key, Number, EndObject and End, with expect_ going from Value to
// KeyOrEndObject, Value, CommaOrEnd, CommaOrEnd and Done.
JsonToken JsonReader::next() {
    switch (expect_) {
        case Expect::Value:
            return readValue();
        case Expect::ValueOrEndArray:
            skipWhitespace();
            if (p_ != end_ && *p_ == ']') return closeContainer(']');
            return readValue();
        case Expect::Key:
            return readKey();
        case Expect::KeyOrEndObject:
            skipWhitespace();
            if (p_ != end_ && *p_ == '}') return closeContainer('}');
            return readKey();
        case Expect::CommaOrEnd: {
            skipWhitespace();
            tokenOffset_ = static_cast<std::size_t>(p_ - begin_);
            if (stack_.empty()) {
                if (p_ != end_) return failHere("unexpected text after the JSON value");
                expect_ = Expect::Done;
                text_ = {};
                return token_ = JsonToken::End;
            }
            if (p_ == end_) return failHere("unexpected end of input");
            const bool inObject = stack_.back() == '{';
            const char c = *p_;
            if (c == ',') {
                ++p_;
                // After a comma an item must follow, so the closing bracket is not tried here:
                // [1,] fails with "expected a value".
                return inObject ? readKey() : readValue();
            }
            if (c == (inObject ? '}' : ']')) return closeContainer(c);
            return failHere(inObject ? "expected ',' or '}'" : "expected ',' or ']'");
        }
        case Expect::Done:
            break;
    }
    return token_;
}

// Callers have checked that p_ stands on the bracket matching the top of stack_. The closed
// container is itself a finished value, hence CommaOrEnd.
JsonToken JsonReader::closeContainer(char close) {
    tokenOffset_ = static_cast<std::size_t>(p_ - begin_);
    stack_.pop_back();
    ++p_;
    expect_ = Expect::CommaOrEnd;
    text_ = {};
    return token_ = close == '}' ? JsonToken::EndObject : JsonToken::EndArray;
}

JsonToken JsonReader::readValue() {
    skipWhitespace();
    tokenOffset_ = static_cast<std::size_t>(p_ - begin_);
    if (p_ == end_) return failHere("unexpected end of input");
    switch (*p_) {
        case '{':
        case '[': {
            // Tested before the push, so stack_ never grows beyond maxDepth_: with 512, the 513th
            // open bracket fails.
            if (stack_.size() >= maxDepth_) {
                return failHere("nesting deeper than " + std::to_string(maxDepth_) + " levels");
            }
            const char open = *p_;
            stack_.push_back(open);
            ++p_;
            text_ = {};
            expect_ = open == '{' ? Expect::KeyOrEndObject : Expect::ValueOrEndArray;
            return token_ = open == '{' ? JsonToken::BeginObject : JsonToken::BeginArray;
        }
        case '"':
            if (!readQuoted()) return token_;
            expect_ = Expect::CommaOrEnd;
            return token_ = JsonToken::String;
        case ',':
        case ':':
        case '}':
        case ']':
            return failHere("expected a value");
        default:
            break;
    }
    if (!readBare()) return token_;
    expect_ = Expect::CommaOrEnd;
    // Only bare tokens get here, so a quoted "null" stays a String. The comparison is exact: True
    // or nullx becomes a Word.
    const std::string_view t = text_;
    if (t == "null") return token_ = JsonToken::Null;
    if (t == "true") return token_ = JsonToken::True;
    if (t == "false") return token_ = JsonToken::False;
    return token_ = isJsonNumber(t) ? JsonToken::Number : JsonToken::Word;
}

// Also consumes the colon, so the next call starts at the value. The name is not classified: a
// bare null or 12 is simply a key.
JsonToken JsonReader::readKey() {
    skipWhitespace();
    tokenOffset_ = static_cast<std::size_t>(p_ - begin_);
    if (p_ == end_) return failHere("unexpected end of input");
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
        if (!readQuoted()) return token_;
    } else if (kBareStops[c]) {
        return failHere("expected a key");
    } else if (!readBare()) {
        return token_;
    }
    skipWhitespace();
    if (p_ == end_) return failHere("unexpected end of input");
    if (*p_ != ':') return failHere("expected ':' after a key");
    ++p_;
    expect_ = Expect::Value;
    return token_ = JsonToken::Key;
}

// Fast path: while no backslash appears, text_ is a view of the input between the quotes. p_ stays
// on the opening quote until the closing one is found or a failure moves it.
bool JsonReader::readQuoted() {
    const char* const start = p_ + 1;
    const char* s = start;
    for (;;) {
        s = findStringSpecial(s, end_);
        if (s == end_) return failAt(s, "unterminated string");
        const auto c = static_cast<unsigned char>(*s);
        if (c == '"') {
            text_ = std::string_view(start, static_cast<std::size_t>(s - start));
            p_ = s + 1;
            return true;
        }
        if (c == '\\') return decodeEscaped(start, s);
        if (c < 0x20) return failAt(s, kRawControl);
        const auto step = json::utf8Step(reinterpret_cast<const unsigned char*>(s),
                                         reinterpret_cast<const unsigned char*>(end_));
        if (!step.valid) return failAt(s, "invalid UTF-8");
        s += step.length;
    }
}

bool JsonReader::readHex4(const char* at, char32_t& out) {
    // Checked first so that at[0] to at[3] lie inside the input; out is written only when all four
    // are hex digits.
    if (end_ - at < 4) return false;
    char32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        v <<= 4;
        if (c >= '0' && c <= '9') {
            v |= static_cast<char32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            v |= static_cast<char32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            v |= static_cast<char32_t>(c - 'A' + 10);
        } else {
            return false;
        }
    }
    out = v;
    return true;
}

// Slow path of readQuoted: from the first backslash on, characters are decoded into scratch_.
bool JsonReader::decodeEscaped(const char* runStart, const char* s) {
    // Copies the plain characters already passed over, since the decoded text now differs from the
    // input.
    scratch_.assign(runStart, s);
    for (;;) {
        if (s == end_) return failAt(s, "unterminated string");
        const auto c = static_cast<unsigned char>(*s);
        if (c == '"') {
            text_ = scratch_;
            p_ = s + 1;
            return true;
        }
        if (c == '\\') {
            const char* const escape = s;
            if (end_ - s < 2) return failAt(end_, "unterminated string");
            char simple = 0;
            switch (s[1]) {
                case '"': simple = '"'; break;
                case '\\': simple = '\\'; break;
                case '/': simple = '/'; break;
                case 'b': simple = '\b'; break;
                case 'f': simple = '\f'; break;
                case 'n': simple = '\n'; break;
                case 'r': simple = '\r'; break;
                case 't': simple = '\t'; break;
                case 'u': break;
                default:
                    return failAt(escape, "invalid escape sequence");
            }
            if (simple != 0) {
                scratch_.push_back(simple);
                s += 2;
                continue;
            }
            char32_t cp = 0;
            if (!readHex4(s + 2, cp)) return failAt(escape, "invalid \\u escape");
            s += 6;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                char32_t low = 0;
                if (end_ - s < 6 || s[0] != '\\' || s[1] != 'u' || !readHex4(s + 2, low) || low < 0xDC00 ||
                    low > 0xDFFF) {
                    return failAt(escape, "unpaired UTF-16 surrogate in a \\u escape");
                }
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                s += 6;
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) return failAt(escape, "unpaired UTF-16 surrogate in a \\u escape");
            json::appendUtf8(scratch_, cp);
            continue;
        }
        if (c < 0x20) return failAt(s, kRawControl);
        if (c >= 0x80) {
            const auto step = json::utf8Step(reinterpret_cast<const unsigned char*>(s),
                                             reinterpret_cast<const unsigned char*>(end_));
            if (!step.valid) return failAt(s, "invalid UTF-8");
            scratch_.append(s, step.length);
            s += step.length;
            continue;
        }
        // The byte at s is plain here, so the run holds at least one character and the loop moves
        // on.
        const char* run = findStringSpecial(s, end_);
        scratch_.append(s, run);
        s = run;
    }
}

// Both callers have ruled out a stop byte and the end of input at p_, so the token is never empty.
bool JsonReader::readBare() {
    const char* s = p_;
    while (s != end_) {
        const auto c = static_cast<unsigned char>(*s);
        if (c < 0x80) {
            if (kBareStops[c]) break;
            ++s;
            continue;
        }
        const auto step =
            json::utf8Step(reinterpret_cast<const unsigned char*>(s), reinterpret_cast<const unsigned char*>(end_));
        if (!step.valid) return failAt(s, "invalid UTF-8");
        s += step.length;
    }
    text_ = std::string_view(p_, static_cast<std::size_t>(s - p_));
    p_ = s;
    return true;
}

void JsonReader::skipWhitespace() {
    while (p_ != end_) {
        const char c = *p_;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++p_;
    }
}

bool JsonReader::skipValue() {
    switch (token_) {
        case JsonToken::BeginObject:
        case JsonToken::BeginArray: {
            // The level to come back to: for an object at depth 2 it is 1, reached when its own
            // EndObject pops the stack. Inner containers close at deeper levels.
            const std::size_t outer = depth() - 1;
            while (depth() > outer) {
                if (next() == JsonToken::Error) return false;
            }
            return true;
        }
        case JsonToken::String:
        case JsonToken::Number:
        case JsonToken::True:
        case JsonToken::False:
        case JsonToken::Null:
        case JsonToken::Word:
            return true;
        case JsonToken::Error:
            return false;
        default:
            return fail("expected a value");
    }
}

// Only the first failure is recorded, so a later report while unwinding cannot replace the real
// cause. Expect::Done makes it final.
JsonToken JsonReader::failHere(std::string_view what) {
    if (token_ != JsonToken::Error) {
        what_ = what;
        errorOffset_ = static_cast<std::size_t>(p_ - begin_);
    }
    expect_ = Expect::Done;
    text_ = {};
    return token_ = JsonToken::Error;
}

bool JsonReader::failAt(const char* at, std::string_view what) {
    p_ = at;
    failHere(what);
    return false;
}

// Unlike failHere it uses the start of the current token, since p_ is already past it when a value
// reader objects. readRecord reports a missing key this way, at the closing brace.
bool JsonReader::fail(std::string_view what) {
    if (token_ != JsonToken::Error) {
        what_ = what;
        errorOffset_ = tokenOffset_;
    }
    expect_ = Expect::Done;
    text_ = {};
    token_ = JsonToken::Error;
    return false;
}

// Inner levels report first, so each step goes in front: ".id" and then ".account" make
// ".account.id".
void JsonReader::prependPath(std::string_view step) { path_.insert(0, step); }

void JsonReader::inKey(std::string_view key, std::string_view serialName) {
    // Only the first call, from the innermost record, finds context_ empty; outer records then add
    // just their path step.
    if (context_.empty()) {
        context_.append("key '").append(key).append("' of ").append(serialName);
    }
    inMapKey(key);
}

void JsonReader::inMapKey(std::string_view key) {
    if (isPlainPathKey(key)) {
        std::string step = ".";
        step.append(key);
        prependPath(step);
        return;
    }
    // Unusual keys are quoted, and long ones cut, so that the message stays one short line.
    constexpr std::size_t kMaxShown = 64;
    std::string step = "[";
    JsonWriter::appendQuoted(step, key.substr(0, kMaxShown));
    if (key.size() > kMaxShown) step.insert(step.size() - 1, "...");
    step.push_back(']');
    prependPath(step);
}

void JsonReader::inIndex(std::size_t index) { prependPath("[" + std::to_string(index) + "]"); }

// Joins the parts into, for instance, "key 'id' of a.B: missing required key (offset 12, path
// $.id)"; the context is left out when no record key was involved.
JsonError JsonReader::error() const {
    JsonError e;
    e.offset = errorOffset_;
    e.path = "$" + path_;
    if (!context_.empty()) e.message.append(context_).append(": ");
    e.message.append(what_.empty() ? std::string_view("malformed JSON") : std::string_view(what_));
    e.message.append(" (offset ").append(std::to_string(e.offset)).append(", path ").append(e.path).append(")");
    return e;
}

}  // namespace tazu::core
