/*
 * Parses absolute URLs strictly, resolves redirect references against them and writes them back as
 * text. Parsing checks the characters of the whole input first, then splits off scheme, authority,
 * path and query in that order, and yields nothing as soon as one part is refused. Resolving sends
 * references that carry their own host back through parse and merges the others into a copy of the
 * base URL. Path and query are kept encoded throughout, so no step decodes or re-encodes what was
 * given.
 */
#include "TazuCore/network/transport/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "TazuCore/network/transport/UrlEncoding.h"

namespace tazu::core {
namespace {

char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toLower);
    return out;
}

// Visible ASCII only: a blank, a control character or a byte above 0x7E is never sent as is.
bool isVisibleAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // The listed printable characters are refused as well, because a URI may carry them only
        // in percent-encoded form.
        return u > 0x20 && u < 0x7F && c != '"' && c != '<' && c != '>' && c != '\\' && c != '^' &&
               c != '`' && c != '{' && c != '|' && c != '}';
    });
}

bool isSchemeText(std::string_view text) {
    // The empty test also protects front(), which is undefined on an empty view.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool isHostText(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        // The shortest bracketed form has one character inside, so "[]" is refused. Only the
        // character set between the brackets is checked, not the structure of the address.
        if (host.size() < 3 || host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    }
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
    });
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "80a" fails, and so do "0" and "65536". from_chars takes
    // no sign or blank here, and the five-character limit keeps the value far from overflow.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Splits "path?query#fragment" (any part may be missing) and drops the fragment.
void splitPathAndQuery(std::string_view rest, std::string_view& path, std::optional<std::string_view>& query) {
    // The fragment goes first, so a "?" inside it is not taken for a query: "/a#b?c" gives the
    // path "/a" and no query.
    rest = rest.substr(0, rest.find('#'));
    auto q = rest.find('?');
    path = rest.substr(0, q);
    // A bare "?" gives a present but empty query, which differs from none. Without a "?" the
    // output is left untouched, so callers pass in an empty optional.
    if (q != std::string_view::npos) query = rest.substr(q + 1);
}

// Removes "." and ".." segments from an absolute path.
std::string removeDotSegments(std::string_view path) {
    // The segments are views into the path and work as a stack: "/a/b/../c" pushes a and b, pops
    // b, pushes c and gives "/a/c". A final "." or ".." leaves a directory, so "/a/b/.." gives
    // "/a/".
    std::vector<std::string_view> segments;
    std::size_t pos = 1;  // past the leading "/"
    bool trailingSlash = false;
    // Equality is allowed so that a path ending in "/" yields one last empty segment; that is what
    // keeps the slash of "/a/".
    while (pos <= path.size()) {
        auto next = path.find('/', pos);
        auto segment = path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        bool last = next == std::string_view::npos;
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            // A ".." above the root is ignored: "/../x" gives "/x".
            if (!segments.empty()) segments.pop_back();
            trailingSlash = last;
        } else {
            segments.push_back(segment);
            trailingSlash = false;
        }
        if (last) break;
        pos = next + 1;
    }
    std::string out;
    for (auto s : segments) out.append("/").append(s);
    if (trailingSlash || out.empty()) out.push_back('/');
    return out;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || !isSchemeText(text.substr(0, schemeEnd))) return std::nullopt;
    if (!isVisibleAscii(text)) return std::nullopt;

    Url url;
    url.scheme = lowerCase(text.substr(0, schemeEnd));
    auto rest = text.substr(schemeEnd + 3);
    auto authorityEnd = rest.find_first_of("/?#");
    auto authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    auto portSeparator = authority.rfind(':');
    // A "]" after the last colon means that the colon belongs to an IPv6 literal. "[::1]"
    // therefore has no port, while "[::1]:8443" splits into "[::1]" and 8443.
    if (portSeparator != std::string_view::npos && authority.find(']', portSeparator) == std::string_view::npos) {
        auto port = parsePort(authority.substr(portSeparator + 1));
        if (!port) return std::nullopt;
        url.port = port;
        authority = authority.substr(0, portSeparator);
    }
    if (!isHostText(authority)) return std::nullopt;
    url.host = lowerCase(authority);

    std::string_view path;
    std::optional<std::string_view> query;
    splitPathAndQuery(rest, path, query);
    url.encodedPath = path.empty() ? "/" : std::string(path);
    if (query) url.encodedQuery = std::string(*query);
    return url;
}

std::optional<Url> Url::resolve(std::string_view reference) const {
    if (!isVisibleAscii(reference)) return std::nullopt;
    auto colon = reference.find(':');
    auto firstDelimiter = reference.find_first_of("/?#");
    // A colon before any "/", "?" or "#" ends a scheme, whereas in "a?t=1:2" it is plain data.
    // Because parse insists on "://", a reference such as "mailto:x" gives no result.
    if (colon != std::string_view::npos && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)) {
        return parse(reference);  // absolute reference
    }
    if (reference.substr(0, 2) == "//") return parse(scheme + ":" + std::string(reference));

    Url out = *this;
    std::string_view path;
    std::optional<std::string_view> query;
    splitPathAndQuery(reference, path, query);
    // Without a path the base path stays: "?b=2" replaces only the query, while an empty reference
    // or a bare fragment returns the base URL unchanged.
    if (path.empty()) {
        if (query) out.encodedQuery = std::string(*query);
        return out;
    }
    if (path.front() == '/') {
        out.encodedPath = removeDotSegments(path);
    } else {
        auto base = std::string_view(encodedPath);
        // Everything after the last "/" of the base is replaced: "next" against "/v2/init" gives
        // "/v2/next", and "../x" gives "/x".
        auto directory = base.substr(0, base.rfind('/') + 1);
        out.encodedPath = removeDotSegments(std::string(directory) + std::string(path));
    }
    // A reference with a path never inherits the base query.
    out.encodedQuery = query ? std::optional<std::string>(std::string(*query)) : std::nullopt;
    return out;
}

std::uint16_t Url::effectivePort() const {
    if (port) return *port;
    return (scheme == "https" || scheme == "wss") ? 443 : 80;
}

std::string Url::target() const {
    std::string out = encodedPath;
    if (encodedQuery) out.append("?").append(*encodedQuery);
    return out;
}

std::string Url::authority() const {
    std::string out = host;
    // The copy without a port yields the scheme's default for the comparison: an https URL with
    // port 443 prints only the host, with 8443 it prints "host:8443".
    Url withoutPort = *this;
    withoutPort.port.reset();
    if (port && *port != withoutPort.effectivePort()) out.append(":").append(std::to_string(*port));
    return out;
}

std::string Url::toString() const { return scheme + "://" + authority() + target(); }

void Url::appendQueryParameter(std::string_view name, std::string_view value) {
    std::string parameter = encodeQueryComponent(name) + "=" + encodeQueryComponent(value);
    // An empty query takes no "&", so "/p?" becomes "/p?name=value".
    if (encodedQuery && !encodedQuery->empty()) {
        encodedQuery->append("&").append(parameter);
    } else {
        encodedQuery = parameter;
    }
}

}  // namespace tazu::core
