/*
 * Encodes and decodes URL components and form bodies byte by byte. The two encoders differ in the
 * characters they leave alone and in how they write a blank, so the one chosen must match what the
 * receiver decodes. Text is treated as raw bytes, so a multi-byte UTF-8 character becomes several
 * escapes.
 */
#include "TazuCore/network/transport/UrlEncoding.h"

#include <optional>

namespace tazu::core {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isAlphaNumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void appendEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    // The byte must be unsigned, or a value above 0x7F would give a negative index. 0xE9 splits
    // into 14 and 9 and is written as "%E9".
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0F]);
}

std::optional<int> hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string encodeQueryComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isAlphaNumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string encodeFormComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Unlike the query encoder this keeps "*" and escapes "~" as "%7E". A real "+" becomes
        // "%2B", so it cannot be confused with a blank.
        if (isAlphaNumeric(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string formUrlEncode(const OrderedMap<std::string, std::string>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Every field adds at least its "=", so the output is empty only before the first one,
        // even when a name and value are both empty.
        if (!out.empty()) out.push_back('&');
        out.append(encodeFormComponent(name)).append("=").append(encodeFormComponent(value));
    }
    return out;
}

std::string decodeComponent(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusAsSpace) {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size()) {
            auto high = hexValue(text[i + 1]);
            auto low = hexValue(text[i + 2]);
            if (high && low) {
                // The decoded byte is not looked at again: "%2B" gives 2 * 16 + 11 = 43, a "+"
                // that stays a "+" even with plusAsSpace, and "%2541" gives "%41".
                out.push_back(static_cast<char>(*high * 16 + *low));
                // Skips the two digits; the loop's own increment steps past the "%".
                i += 2;
            } else {
                out.push_back(c);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace tazu::core
