#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "TazuCore/network/transport/HttpMessage.h"

namespace tazu::core {

// Why an exchange produced no usable answer. The kinds are fine-grained so that the failure
// mapping can tell a whole-request time-out, a body it could not read or write, and a missing
// session id apart from the many ways a connection can break.
enum class HttpFailureKind {
    InvalidRequest,         // an address or header the client refuses to send (not https, CR/LF, ...)
    ConnectFailed,          // name resolution or the TCP connection failed
    TlsFailed,              // TLS handshake or certificate verification failed
    ConnectTimeout,         // no connection within the connect time-out
    SocketTimeout,          // the connection stayed silent longer than the socket time-out
    RequestTimeout,         // the whole-request time-out ran out
    TransferFailed,         // the connection broke while the request or answer was under way
    TooManyRedirects,       // a redirect chain longer than the client follows
    SessionNotInitialized,  // a request that needs the session id while none is stored
    RequestBodyNotJson,     // a plug-in could not read or rewrite the JSON request body
    UnexpectedContentType,  // a JSON answer was expected and the answer is not JSON
    AnswerNotReadable,      // a JSON answer that does not read into the expected record
    ErrorStatus,            // a page was expected and the answer's status is an error (4xx, 5xx)
};

inline constexpr std::array<HttpFailureKind, 13> kAllHttpFailureKind{
    HttpFailureKind::InvalidRequest,       HttpFailureKind::ConnectFailed,
    HttpFailureKind::TlsFailed,            HttpFailureKind::ConnectTimeout,
    HttpFailureKind::SocketTimeout,        HttpFailureKind::RequestTimeout,
    HttpFailureKind::TransferFailed,       HttpFailureKind::TooManyRedirects,
    HttpFailureKind::SessionNotInitialized, HttpFailureKind::RequestBodyNotJson,
    HttpFailureKind::UnexpectedContentType, HttpFailureKind::AnswerNotReadable,
    HttpFailureKind::ErrorStatus,
};

std::string_view name(HttpFailureKind kind);  // "REQUEST_TIMEOUT", ...

// A failed exchange. `message` is safe to show and to log: it never holds a body, a query
// string or a header value. `response` is the answer when one arrived but could not be used
// (an answer that is not JSON, a page's error answer, the last answer of a too long redirect
// chain).
struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::TransferFailed;
    std::string message;
    std::optional<HttpResponse> response;
};

// The outcome of one exchange: an answer of any HTTP status, or a failure. A cancellation of the
// calling coroutine is never a result: it ends the call as a cancellation.
class HttpResult {
public:
    HttpResult() : value_(HttpFailure{}) {}  // for coroutine machinery that needs a default value
    HttpResult(HttpResponse response) : value_(std::move(response)) {}  // NOLINT: implicit on purpose
    HttpResult(HttpFailure failure) : value_(std::move(failure)) {}     // NOLINT: implicit on purpose

    bool isSuccess() const { return std::holds_alternative<HttpResponse>(value_); }
    const HttpResponse& response() const { return std::get<HttpResponse>(value_); }
    HttpResponse& response() { return std::get<HttpResponse>(value_); }
    const HttpFailure& failure() const { return std::get<HttpFailure>(value_); }

private:
    std::variant<HttpResponse, HttpFailure> value_;
};

}  // namespace tazu::core
