#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tazu::core::json {

// One step over UTF-8 input: how many bytes the sequence at the cursor takes and whether it is
// well formed. An ill-formed sequence reports its maximal valid prefix (at least one byte), so
// that a writer replaces each broken sequence by exactly one U+FFFD.
struct Utf8Step {
    std::size_t length;
    bool valid;
};

// Well-formed sequences as Unicode defines them: no overlong forms, no encoded surrogates,
// nothing above U+10FFFF.
inline Utf8Step utf8Step(const unsigned char* p, const unsigned char* end) noexcept {
    const unsigned lead = p[0];
    if (lead < 0x80) return {1, true};
    std::size_t continuation = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead == 0xE0) {
        continuation = 2;
        low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        continuation = 2;
    } else if (lead == 0xED) {
        continuation = 2;
        high = 0x9F;
    } else if (lead == 0xF0) {
        continuation = 3;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        continuation = 3;
    } else if (lead == 0xF4) {
        continuation = 3;
        high = 0x8F;
    } else {
        return {1, false};
    }
    const auto available = static_cast<std::size_t>(end - p) - 1;
    for (std::size_t i = 1; i <= continuation; ++i) {
        if (i > available) return {i, false};
        const unsigned byte = p[i];
        const unsigned lo = i == 1 ? low : 0x80u;
        const unsigned hi = i == 1 ? high : 0xBFu;
        if (byte < lo || byte > hi) return {i, false};
    }
    return {continuation + 1, true};
}

// Appends a Unicode scalar value (never a surrogate) as UTF-8.
inline void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace tazu::core::json
