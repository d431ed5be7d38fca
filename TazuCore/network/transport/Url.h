#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tazu::core {

// An absolute URL split into the parts the network client works with. Path and query stay as
// they were encoded, so plug-ins compare a path as whole text ("/v2/init"). Fragments are never
// sent and are dropped. Addresses with user information, blanks, control or non-ASCII
// characters are refused rather than repaired.
struct Url {
    std::string scheme;  // lower case: "https", "wss", ...
    std::string host;    // lower case; an IPv6 literal keeps its brackets
    std::optional<std::uint16_t> port;
    std::string encodedPath = "/";
    std::optional<std::string> encodedQuery;  // without the "?"

    static std::optional<Url> parse(std::string_view text);

    // The target of a reference (a redirect's Location) read against this URL.
    std::optional<Url> resolve(std::string_view reference) const;

    // The explicit port, else the scheme's default (443 for https and wss, 80 for http and ws).
    std::uint16_t effectivePort() const;
    bool isSecure() const { return scheme == "https" || scheme == "wss"; }

    // "/path?query", the request target of an HTTP request line.
    std::string target() const;
    // "host" or "host:port" when the port is not the scheme's default.
    std::string authority() const;
    std::string toString() const;

    // Appends "name=value", both percent-encoded; parameters already there stay.
    void appendQueryParameter(std::string_view name, std::string_view value);

    bool operator==(const Url&) const = default;
};

}  // namespace tazu::core
