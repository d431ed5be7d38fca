#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TazuCore/network/transport/Url.h"

namespace tazu::core {

enum class HttpMethod { Get, Post };

std::string_view name(HttpMethod method);  // "GET", "POST"

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// Headers in the order they are sent or were received; a name may repeat.
using HttpHeaders = std::vector<HttpHeader>;

// The value of the first header with this name (names compare without regard to case).
std::optional<std::string_view> findHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    HttpMethod method = HttpMethod::Post;
    Url url;
    HttpHeaders headers;
    std::string body;

    std::optional<std::string_view> header(std::string_view headerName) const { return findHeader(headers, headerName); }
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;  // of the final answer only
    std::string body;

    std::optional<std::string_view> header(std::string_view headerName) const { return findHeader(headers, headerName); }
    // The Content-Type header, or an empty text without one.
    std::string_view contentType() const;
};

}  // namespace tazu::core
