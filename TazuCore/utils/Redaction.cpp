/*
 * Copies text and puts a mask in place of the values of secret keys, in JSON-like bodies, query
 * strings, HTML inputs and header lines. The core is maskBody(), which looks for a listed key
 * followed by ':' or '=' and lets maskValueAt() write the mask and report where the value ends.
 * The other formats are first split by their own rules, then their values or the whole result go
 * through maskBody() as well. No state is kept between calls.
 */
#include "TazuCore/utils/Redaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace tazu::core::redaction {
namespace {

// Normalised: lower case, without "_" and "-".
constexpr std::array<std::string_view, 32> kSecretKeys{
    "pan",          "cardnumber",   "cvv",          "cvc",         "cvv2",          "cvc2",
    "securitycode", "month",        "year",         "expiry",      "expirydate",    "expirymonth",
    "expiryyear",   "cardholder",   "holder",       "sid",         "sessionid",     "token",
    "accounttoken", "accesstoken",  "refreshtoken", "signature",   "pareq",         "pares",
    "md",           "creq",         "cres",         "password",    "authorization", "proxyauthorization",
    "cookie",       "setcookie",
};

// The cast matters: std::tolower is undefined for negative values, which a plain char above 127
// can have.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// '_' and '-' belong to a word, so "session_id" is tested as one key and not as "session" and
// "id".
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Ends a bare value: JSON structure, query and cookie separators, white space, and the quote
// or backslash that closes an enclosing (possibly escaped) string.
bool endsBareValue(char c) {
    switch (c) {
        case ',': case '}': case ']': case '&': case ';': case '#':
        case '"': case '\'': case '\\': case ' ': case '\t': case '\r': case '\n':
            return true;
        default:
            return false;
    }
}

// Stops at `floor`, so the backslashes that belong to the opening quote are not counted.
std::size_t backslashesBefore(std::string_view text, std::size_t pos, std::size_t floor) {
    std::size_t count = 0;
    while (pos > floor && text[pos - 1] == '\\') {
        --pos;
        ++count;
    }
    return count;
}

// A quoted value opened by `level` backslashes and a quote (0 for plain JSON, 1 for JSON inside
// a JSON string, ...). Its closing quote is preceded by c backslashes with
// c % (2 * (level + 1)) == level; deeper counts are escapes inside the value. Returns the
// position after the closing quote, or the end of the text when the value is cut off.
std::size_t skipQuoted(std::string_view text, std::size_t open, std::size_t level) {
    const std::size_t contentStart = open + level + 1;
    for (std::size_t p = contentStart; p < text.size(); ++p) {
        if (text[p] != '"') continue;
        std::size_t c = backslashesBefore(text, p, contentStart);
        // Level 0 works modulo 2: 0 or 2 backslashes close the value, 1 is an escaped quote. Level
        // 1 works modulo 4: 1 or 5 close it, 3 is an escaped quote inside.
        if (c % (2 * (level + 1)) == level) return p + 1;
    }
    return text.size();
}

// A value in single quotes (lenient JSON, scripts); a backslash escapes the next character.
std::size_t skipSingleQuoted(std::string_view text, std::size_t open) {
    for (std::size_t p = open + 1; p < text.size(); ++p) {
        if (text[p] == '\\') {
            ++p;
        } else if (text[p] == '\'') {
            return p + 1;
        }
    }
    return text.size();
}

// An object or array value; brackets inside strings do not count. Cut off: end of text.
std::size_t skipBalanced(std::string_view text, std::size_t open) {
    // Both bracket kinds share one counter. In {"a":[1,"}"]} it runs 1, 2, 1, 0, as the quoted
    // brace is skipped, and the value ends after the last brace.
    int depth = 0;
    bool inString = false;
    for (std::size_t p = open; p < text.size(); ++p) {
        char c = text[p];
        if (inString) {
            if (c == '\\') {
                ++p;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return p + 1;
        }
    }
    return text.size();
}

// Writes the masked form of the value starting at `v` and returns where the value ends.
std::size_t maskValueAt(std::string_view text, std::size_t v, std::string& out) {
    const std::size_t n = text.size();
    if (v >= n) return n;
    // Leading backslashes followed by a quote give the nesting level: \"abc\" inside a JSON string
    // has level 1.
    std::size_t level = 0;
    while (v + level < n && text[v + level] == '\\') ++level;
    if (v + level < n && text[v + level] == '"') {
        std::string_view quote = text.substr(v, level + 1);
        // The mask gets the same escaped quotes as the value had, so an enclosing JSON string
        // stays well formed.
        out.append(quote).append(kMask).append(quote);
        return skipQuoted(text, v, level);
    }
    if (text[v] == '\'') {
        out.append("'").append(kMask).append("'");
        return skipSingleQuoted(text, v);
    }
    if (text[v] == '{' || text[v] == '[') {
        // The whole object or array becomes one quoted string, so nested fields are hidden
        // whatever their keys are.
        out.append("\"").append(kMask).append("\"");
        return skipBalanced(text, v);
    }
    std::size_t end = v;
    while (end < n && !endsBareValue(text[end])) ++end;
    std::string_view bare = text.substr(v, end - v);
    // Empty and null values hold nothing to hide and stay visible, so the log still shows that the
    // field was not filled.
    if (bare.empty() || bare == "null") {
        out.append(bare);
    } else {
        out.append(kMask);
    }
    return end;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape that is cut off or has no two hex digits is copied as it stands. "%3D" gives 3 * 16 +
// 13 = 61, which is '='.
std::string percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

std::string maskQueryPart(std::string_view query) {
    std::string out;
    out.reserve(query.size());
    std::size_t start = 0;
    // `<=` lets a trailing '&' yield one last empty parameter; the break below then ends the loop.
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        std::size_t end = amp == std::string_view::npos ? query.size() : amp;
        std::string_view param = query.substr(start, end - start);
        std::size_t eq = param.find('=');
        // A value that carries a secret of its own, such as a return address with "?sid=..."
        // (usually percent-encoded, so invisible to a scan of the raw text), is shown decoded
        // with that secret masked.
        std::string decoded = eq == std::string_view::npos ? std::string() : percentDecode(param.substr(eq + 1));
        std::string maskedValue = maskBody(decoded);
        // The name is decoded before the test, so "%73id" counts as "sid". An empty value gets no
        // mask.
        if (eq != std::string_view::npos && eq + 1 < param.size() && isSecretKey(percentDecode(param.substr(0, eq)))) {
            out.append(param.substr(0, eq + 1)).append(kMask);
        } else if (maskedValue != decoded) {
            // For "back=a%3Fsid%3Dabc" the decoded value is "a?sid=abc", and what follows "sid="
            // is masked.
            out.append(param.substr(0, eq + 1)).append(maskedValue);
        } else {
            out.append(param);
        }
        if (amp == std::string_view::npos) break;
        out.push_back('&');
        start = amp + 1;
    }
    return out;
}

std::size_t skipBlanks(std::string_view text, std::size_t i, std::size_t end) {
    while (i < end && isSpace(text[i])) ++i;
    return i;
}

// One past the quoted attribute value that opens at `i` (HTML has no escapes), or `end`.
std::size_t skipAttributeValue(std::string_view text, std::size_t i, std::size_t end) {
    if (text[i] == '"' || text[i] == '\'') {
        std::size_t close = text.find(text[i], i + 1);
        return close == std::string_view::npos || close >= end ? end : close + 1;
    }
    while (i < end && !isSpace(text[i]) && text[i] != '>') ++i;
    return i;
}

std::string_view unquoted(std::string_view value) {
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value attribute of every <input> whose name attribute is secret, whatever the order of
// the attributes and the case of the tag.
std::string maskHtmlInputs(std::string_view html) {
    // Lower-casing byte by byte keeps the length, so positions found in this copy are valid in
    // `html`, from which the output is taken.
    std::string lowered(html);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    for (std::size_t tag = lowered.find("<input"); tag != std::string::npos; tag = lowered.find("<input", tag)) {
        std::size_t tagEnd = lowered.find('>', tag);
        if (tagEnd == std::string::npos) tagEnd = lowered.size();
        bool secret = false;
        std::size_t valueStart = std::string::npos;
        std::size_t valueEnd = std::string::npos;
        for (std::size_t i = tag + 6; i < tagEnd;) {
            i = skipBlanks(lowered, i, tagEnd);
            std::size_t nameStart = i;
            while (i < tagEnd && (isWordChar(lowered[i]) || lowered[i] == ':')) ++i;
            // A character that cannot start a name, such as '/', must be stepped over or the loop
            // would not advance.
            if (i == nameStart) {
                ++i;
                continue;
            }
            std::string_view attribute = std::string_view(lowered).substr(nameStart, i - nameStart);
            i = skipBlanks(lowered, i, tagEnd);
            // An attribute without a value, such as "disabled"; `i` already stands at the next
            // one.
            if (i >= tagEnd || lowered[i] != '=') continue;
            std::size_t start = skipBlanks(lowered, i + 1, tagEnd);
            if (start >= tagEnd) break;
            i = skipAttributeValue(html, start, tagEnd);
            // Name and value are only noted here, because the value may come before the name;
            // masking waits until the tag has been read.
            if (attribute == "name") secret = isSecretKey(unquoted(html.substr(start, i - start)));
            if (attribute == "value") {
                valueStart = start;
                valueEnd = i;
            }
        }
        if (secret && valueStart != std::string::npos) {
            // The noted range includes the value's own quotes, so a bare or single-quoted value
            // comes out in double quotes. `copied` marks how far the input has been handled, and
            // tags left alone are copied with the next piece.
            out.append(html.substr(copied, valueStart - copied)).append("\"").append(kMask).append("\"");
            copied = valueEnd;
        }
        tag = tagEnd;
    }
    out.append(html.substr(copied));
    return out;
}

bool isAddressHeader(std::string_view lowerName) {
    return lowerName == "location" || lowerName == "content-location" || lowerName == "referer";
}

// Keeps JSON lines from passing as headers: in {"sid": "1"} the text before the colon holds a
// brace and quotes, so the line goes to maskBody() instead.
bool isHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

}  // namespace

// The whole key must match after normalising: "Session-ID" becomes "sessionid" and is secret,
// while "tokenType" becomes "tokentype" and is not.
bool isSecretKey(std::string_view key) {
    std::string normalized;
    normalized.reserve(key.size());
    for (char c : key) {
        if (c == '_' || c == '-' || c == ' ') continue;
        normalized.push_back(lower(c));
    }
    for (std::string_view secret : kSecretKeys) {
        if (normalized == secret) return true;
    }
    return false;
}

std::string maskBody(std::string_view text) {
    const std::size_t n = text.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        // Words are tested from their first character only, so "sid" inside "mysid" is not taken
        // for a key.
        if (!isWordChar(text[i]) || (i > 0 && isWordChar(text[i - 1]))) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t j = i;
        while (j < n && isWordChar(text[j])) ++j;
        out.append(text.substr(i, j - i));
        if (!isSecretKey(text.substr(i, j - i))) {
            i = j;
            continue;
        }
        // A key: its closing quote (escaped or not), optional blanks, then ':' or '='.
        std::size_t s = j;
        while (s < n && (text[s] == '"' || text[s] == '\\' || text[s] == '\'')) ++s;
        while (s < n && (text[s] == ' ' || text[s] == '\t')) ++s;
        // A secret word without a separator is plain text, as in "token expired". Going back to
        // `j` lets the quotes and blanks passed over be copied by the next rounds.
        if (s >= n || (text[s] != ':' && text[s] != '=')) {
            i = j;
            continue;
        }
        // After ':' line breaks are skipped too, as JSON may put the value on the next line. After
        // '=' only spaces are, so an empty "sid=" at a line's end does not mask the line below.
        std::size_t v = s + 1;
        while (v < n && (text[s] == ':' ? isSpace(text[v]) : text[v] == ' ')) ++v;
        out.append(text.substr(j, v - j));
        // The returned position is at least `v`, which lies past the key, so the scan always moves
        // forward.
        i = maskValueAt(text, v, out);
    }
    return out;
}

std::string maskQuery(std::string_view urlOrForm) {
    // Without a '?' the whole text counts as a query. In "/a?sid=1#b" the query runs from position
    // 3 up to 8.
    std::size_t queryStart = 0;
    if (std::size_t q = urlOrForm.find('?'); q != std::string_view::npos) queryStart = q + 1;
    std::size_t queryEnd = urlOrForm.find('#', queryStart);
    if (queryEnd == std::string_view::npos) queryEnd = urlOrForm.size();
    std::string out(urlOrForm.substr(0, queryStart));
    out.append(maskQueryPart(urlOrForm.substr(queryStart, queryEnd - queryStart)));
    out.append(urlOrForm.substr(queryEnd));
    return out;
}

// The second pass catches what splitting at '&' and '=' does not, such as a JSON body {"sid":"1"}.
std::string maskForm(std::string_view form) { return maskBody(maskQueryPart(form)); }

// Inputs need their own pass: in name="sid" value="1" no ':' or '=' follows the key, so maskBody()
// alone would leave the value.
std::string maskHtml(std::string_view html) { return maskBody(maskHtmlInputs(html)); }

std::string maskHeaderValue(std::string_view name, std::string_view value) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    // "X-Sid" names the same secret as "sid".
    bool extension = lowered.rfind("x-", 0) == 0;
    // A secret header loses its whole value, including a scheme word such as "Bearer".
    if (isSecretKey(name) || (extension && isSecretKey(name.substr(2)))) return std::string(kMask);
    if (isAddressHeader(lowered)) return maskBody(maskQuery(value));
    return maskBody(value);
}

std::string maskHeaderLines(std::string_view block) {
    std::string out;
    out.reserve(block.size());
    std::size_t start = 0;
    while (start < block.size()) {
        std::size_t nl = block.find('\n', start);
        std::size_t lineEnd = nl == std::string_view::npos ? block.size() : nl;
        // A '\r' before the line break is kept out of the line, so it is not masked with the value
        // and the original line ending survives.
        std::size_t contentEnd = lineEnd > start && block[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        std::string_view line = block.substr(start, contentEnd - start);
        std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && isHeaderName(line.substr(0, colon))) {
            std::string_view value = line.substr(colon + 1);
            std::size_t blanks = 0;
            while (blanks < value.size() && (value[blanks] == ' ' || value[blanks] == '\t')) ++blanks;
            out.append(line.substr(0, colon + 1)).append(value.substr(0, blanks));
            // A header with a blank value gets no mask, which shows that it was empty.
            if (blanks < value.size()) out.append(maskHeaderValue(line.substr(0, colon), value.substr(blanks)));
        } else {
            out.append(maskBody(line));
        }
        // Copies the line ending as it was: for "Sid: 1\r\n" contentEnd is 6 and nl is 7, so two
        // characters; for a last line without a break, none.
        out.append(block.substr(contentEnd, (nl == std::string_view::npos ? lineEnd : nl + 1) - contentEnd));
        start = nl == std::string_view::npos ? block.size() : nl + 1;
    }
    return out;
}

// Shows whether a value is present without showing it; a present but empty string is masked too.
std::string maskedOrNull(const std::optional<std::string>& value) {
    return value ? std::string(kMask) : std::string("null");
}

}  // namespace tazu::core::redaction
