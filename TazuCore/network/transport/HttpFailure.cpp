/*
 * Maps each failure kind to a fixed upper-case name; the returned views point at string literals,
 * so they stay valid for the life of the process.
 */
#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

std::string_view name(HttpFailureKind kind) {
    switch (kind) {
        case HttpFailureKind::InvalidRequest: return "INVALID_REQUEST";
        case HttpFailureKind::ConnectFailed: return "CONNECT_FAILED";
        case HttpFailureKind::TlsFailed: return "TLS_FAILED";
        case HttpFailureKind::ConnectTimeout: return "CONNECT_TIMEOUT";
        case HttpFailureKind::SocketTimeout: return "SOCKET_TIMEOUT";
        case HttpFailureKind::RequestTimeout: return "REQUEST_TIMEOUT";
        case HttpFailureKind::TransferFailed: return "TRANSFER_FAILED";
        case HttpFailureKind::TooManyRedirects: return "TOO_MANY_REDIRECTS";
        case HttpFailureKind::SessionNotInitialized: return "SESSION_NOT_INITIALIZED";
        case HttpFailureKind::RequestBodyNotJson: return "REQUEST_BODY_NOT_JSON";
        case HttpFailureKind::UnexpectedContentType: return "UNEXPECTED_CONTENT_TYPE";
        case HttpFailureKind::AnswerNotReadable: return "ANSWER_NOT_READABLE";
        case HttpFailureKind::ErrorStatus: return "ERROR_STATUS";
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case. Only a value
    // outside the enumerators gets here.
    return "TRANSFER_FAILED";
}

}  // namespace tazu::core
