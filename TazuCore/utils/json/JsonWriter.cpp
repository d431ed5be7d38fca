/*
 * Builds JSON text by appending to one string, with no stack of open containers. The last byte
 * written is the only separator state: separateValue() and key() read it to decide whether a comma
 * is due. This works because a finished string ends in its closing quote, so text content can't
 * pass for a bracket or colon. Nesting is not checked, so callers must pair begin and end calls
 * and follow each key with one value.
 */
#include "TazuCore/utils/json/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "TazuCore/utils/json/Utf8.h"

namespace tazu::core {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Bytes that can be copied as they are: printable ASCII other than the quote and backslash.
inline bool isPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

void appendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0xF]);
}

template <typename Int>
void appendInteger(std::string& out, Int value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion can't run out
    // of room and its error code needs no test.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

void JsonWriter::appendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    // Each pass copies a whole plain run at once, then handles the single byte or sequence that
    // stopped it.
    while (p != end) {
        const auto* run = p;
        while (run != end && isPlain(*run)) ++run;
        out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(run - p));
        p = run;
        if (p == end) break;
        if (*p < 0x80) {
            appendEscape(out, *p);
            ++p;
            continue;
        }
        // The length is at least 1 even for broken input, so the loop always advances. E2 82 41
        // gives an invalid step of 2: one replacement, then 'A' is copied as plain.
        const auto step = json::utf8Step(p, end);
        if (step.valid) {
            out.append(reinterpret_cast<const char*>(p), step.length);
        } else {
            out += kReplacementCharacter;
        }
        p += step.length;
    }
    out.push_back('"');
}

// A value follows '{', '[' or ':' directly; anything else before it was a complete value.
void JsonWriter::separateValue() {
    if (out_.empty()) return;
    const char last = out_.back();
    if (last != '[' && last != ':' && last != '{') out_.push_back(',');
}

void JsonWriter::beginObject() {
    separateValue();
    out_.push_back('{');
}

void JsonWriter::beginArray() {
    separateValue();
    out_.push_back('[');
}

void JsonWriter::key(std::string_view name) {
    if (!out_.empty() && out_.back() != '{') out_.push_back(',');
    appendQuoted(out_, name);
    out_.push_back(':');
}

void JsonWriter::string(std::string_view text) {
    separateValue();
    appendQuoted(out_, text);
}

void JsonWriter::number(std::int64_t value) {
    separateValue();
    appendInteger(out_, value);
}

void JsonWriter::number(std::uint64_t value) {
    separateValue();
    appendInteger(out_, value);
}

void JsonWriter::number(double value) {
    separateValue();
    // Non-finite values return early, before the ".0" suffix could be added to them.
    if (std::isnan(value)) {
        out_ += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out_ += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out_ += digits;
    // Keep a whole double recognisable as a floating-point number when it is read back.
    if (digits.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::boolean(bool value) {
    separateValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    separateValue();
    out_ += "null";
}

}  // namespace tazu::core
