/*
 * Replaces secret values in URLs, headers and bodies with a fixed mask so that the text can be
 * logged. isSecretName is the shared test of a name; maskBody picks the scanner by content type,
 * while maskUrl and maskHeaderValue use maskForm for queries. The scanners work on the raw text
 * without parsing it into a tree, so incomplete input is accepted, and what is not replaced is
 * copied as it stands.
 */
#include "TazuCore/network/features/LogMasking.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "TazuCore/network/features/ContentTypeMatcher.h"
#include "TazuCore/network/transport/UrlEncoding.h"

namespace tazu::core::logmask {
namespace {

// Entries must be lower case without "_", "-" or blanks, the form isSecretName compares in. Keep
// the array size equal to the count of names: a surplus slot would be an empty string, which an
// empty key would match.
constexpr std::array<std::string_view, 32> kSecretNames{
    "pan",         "cardnumber",    "cvv",          "cvc",          "cvv2",           "cvc2",
    "securitycode", "expiry",       "expirydate",   "expirymonth",  "expiryyear",     "month",
    "year",        "cardholder",    "holder",       "sid",          "sessionid",      "token",
    "accounttoken", "accesstoken",  "refreshtoken", "signature",    "pareq",          "pares",
    "md",          "creq",          "cres",         "password",     "authorization",  "proxyauthorization",
    "cookie",      "setcookie",
};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '-'; }

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// End (one past) of the quoted text that starts at `i`.
std::size_t endOfString(std::string_view text, std::size_t i) {
    char quote = text[i];
    for (++i; i < text.size(); ++i) {
        // A backslash takes the next character with it, so in "a\"b" the inner quote does not end
        // the text.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            return i + 1;
        }
    }
    // Without a closing quote the text runs to the end; a trailing backslash has pushed i past it,
    // hence size() and not i.
    return text.size();
}

// End (one past) of the JSON value that starts at `i`: a string, a bracketed value, or a bare token.
std::size_t endOfValue(std::string_view text, std::size_t i) {
    if (i >= text.size()) return i;
    char c = text[i];
    if (c == '"' || c == '\'') return endOfString(text, i);
    if (c == '{' || c == '[') {
        // Both bracket kinds share one counter, so {"a":[1]} goes 1, 2, 1, 0 and ends at the last
        // brace.
        int depth = 0;
        while (i < text.size()) {
            char d = text[i];
            // Brackets inside quoted text must not count, so strings are jumped over whole.
            if (d == '"' || d == '\'') {
                i = endOfString(text, i);
                continue;
            }
            if (d == '{' || d == '[') ++depth;
            if (d == '}' || d == ']') {
                if (--depth == 0) return i + 1;
            }
            ++i;
        }
        // With brackets left open the value reaches to the end of the text, so the rest of a
        // cut-off secret object is masked too.
        return i;
    }
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return i;
}

// The unquoted text of a key token (escapes are left as they are: secret names have none).
std::string_view keyText(std::string_view token) {
    if (token.size() >= 2 && (token.front() == '"' || token.front() == '\'')) return token.substr(1, token.size() - 2);
    return token;
}

}  // namespace

bool isSecretName(std::string_view name) {
    std::string normal;
    for (char c : name) {
        if (c != '_' && c != '-' && c != ' ') normal.push_back(lower(c));
    }
    return std::find(kSecretNames.begin(), kSecretNames.end(), normal) != kSecretNames.end();
}

std::string maskJson(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Each round copies one character or one whole token, so i always moves on. For
    // {"sid":"S1","a":1} the token "sid" ends at 6, where the colon stands; the value from 7 up to
    // 11 is replaced, and the result is {"sid":"***","a":1}.
    while (i < text.size()) {
        char c = text[i];
        std::size_t tokenEnd;
        if (c == '"' || c == '\'') {
            tokenEnd = endOfString(text, i);
        } else if (isWordChar(c)) {
            tokenEnd = i;
            while (tokenEnd < text.size() && isWordChar(text[tokenEnd])) ++tokenEnd;
        } else {
            out.push_back(c);
            ++i;
            continue;
        }
        auto token = text.substr(i, tokenEnd - i);
        auto colon = skipBlanks(text, tokenEnd);
        out.append(token);
        i = tokenEnd;
        // Only a name followed by a colon is a key. After a key that is not secret, scanning goes
        // on into its value, so secret keys of a nested object are still found.
        if (colon < text.size() && text[colon] == ':' && isSecretName(keyText(token))) {
            auto valueStart = skipBlanks(text, colon + 1);
            out.append(text.substr(tokenEnd, valueStart - tokenEnd));
            // The mask is quoted whatever the value was: cvv:123 gives cvv:"***".
            out.append("\"").append(kMask).append("\"");
            i = endOfValue(text, valueStart);
        }
    }
    return out;
}

std::string maskForm(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    // The "<=" allows a last empty pair after a trailing "&", so "a=1&" comes out unchanged.
    while (start <= text.size()) {
        auto end = text.find('&', start);
        auto pair = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        auto equals = pair.find('=');
        // The name is decoded just for the test; the output keeps it as it was sent.
        if (equals != std::string_view::npos && isSecretName(decodeComponent(pair.substr(0, equals), true))) {
            out.append(pair.substr(0, equals + 1)).append(kMask);
        } else {
            out.append(pair);
        }
        if (end == std::string_view::npos) break;
        out.push_back('&');
        start = end + 1;
    }
    return out;
}

std::string maskHtmlInputs(std::string_view html) {
    // Lowering byte by byte keeps the length, so positions found here are valid in html too.
    std::string lowered(html);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    std::string out;
    std::size_t copied = 0;
    for (auto tag = lowered.find("<input"); tag != std::string::npos; tag = lowered.find("<input", tag + 1)) {
        auto tagEnd = lowered.find('>', tag);
        if (tagEnd == std::string::npos) tagEnd = lowered.size();
        // Attributes of this tag: name=value pairs, values quoted or bare.
        bool secret = false;
        std::size_t valueStart = std::string::npos;
        std::size_t valueEnd = std::string::npos;
        std::size_t i = tag + 6;
        while (i < tagEnd) {
            i = skipBlanks(lowered, i);
            auto nameStart = i;
            while (i < tagEnd && (isWordChar(lowered[i]) || lowered[i] == ':')) ++i;
            // Characters that cannot start a name, such as "/", are stepped over; without this the
            // loop would stand still.
            if (i == nameStart) {
                ++i;
                continue;
            }
            auto attribute = std::string_view(lowered).substr(nameStart, i - nameStart);
            i = skipBlanks(lowered, i);
            if (i >= tagEnd || lowered[i] != '=') continue;
            i = skipBlanks(lowered, i + 1);
            auto start = i;
            if (i < tagEnd && (lowered[i] == '"' || lowered[i] == '\'')) {
                i = std::min(endOfString(lowered, i), tagEnd);
            } else {
                while (i < tagEnd && !std::isspace(static_cast<unsigned char>(lowered[i]))) ++i;
            }
            if (attribute == "name") secret = isSecretName(keyText(std::string_view(html).substr(start, i - start)));
            if (attribute == "value") {
                valueStart = start;
                valueEnd = i;
            }
        }
        // Decided only after the whole tag is read, because the value may stand before the name:
        // value=abc name="MD" becomes value="***" name="MD".
        if (secret && valueStart != std::string::npos) {
            out.append(html.substr(copied, valueStart - copied)).append("\"").append(kMask).append("\"");
            copied = valueEnd;
        }
        tag = tagEnd;
    }
    out.append(html.substr(copied));
    return out;
}

std::string maskBody(std::string_view body, std::string_view contentType) {
    if (contentTypeMatches(contentType, "application/x-www-form-urlencoded")) return maskForm(body);
    if (contentTypeMatches(contentType, "text/html")) return maskJson(maskHtmlInputs(body));
    return maskJson(body);
}

std::string maskUrl(const Url& url) {
    Url shown = url;
    if (shown.encodedQuery) shown.encodedQuery = maskForm(*shown.encodedQuery);
    return shown.toString();
}

std::string maskHeaderValue(std::string_view name, std::string_view value) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    bool extension = lowered.rfind("x-", 0) == 0;  // "X-Sid" names the same secret as "sid"
    if (isSecretName(name) || (extension && isSecretName(name.substr(2)))) return std::string(kMask);
    if (lowered == "location" || lowered == "content-location" || lowered == "referer") {
        if (auto url = Url::parse(value)) return maskUrl(*url);
        // When parse gives no URL, the part after "?" is still masked as a query: "/done?sid=S"
        // becomes "/done?sid=***".
        auto query = value.find('?');
        if (query != std::string_view::npos) {
            return std::string(value.substr(0, query + 1)) + maskForm(value.substr(query + 1));
        }
    }
    return std::string(value);
}

}  // namespace tazu::core::logmask
