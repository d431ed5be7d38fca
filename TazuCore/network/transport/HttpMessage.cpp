/*
 * Gives the text form of HTTP methods and looks headers up by name, ignoring ASCII case, for
 * requests and responses alike.
 */
#include "TazuCore/network/transport/HttpMessage.h"

#include <algorithm>

namespace tazu::core {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::string_view name(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
    }
    return "POST";
}

std::optional<std::string_view> findHeader(const HttpHeaders& headers, std::string_view headerName) {
    for (const auto& h : headers) {
        // The view points into the header list, so it dies when that list is changed or destroyed.
        if (equalsIgnoringCase(h.name, headerName)) return std::string_view(h.value);
    }
    return std::nullopt;
}

std::string_view HttpResponse::contentType() const { return header("Content-Type").value_or(std::string_view()); }

}  // namespace tazu::core
