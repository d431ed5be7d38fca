/*
 * Turns a failed exchange into the class that decides how callers treat it, and gives each class
 * its text. The checks run from the most specific failure to the connectivity state, and the first
 * that fits wins.
 */
#include "TazuCore/network/NetworkFailureClass.h"

namespace tazu::core {

std::string_view name(NetworkFailureClass failureClass) {
    switch (failureClass) {
        case NetworkFailureClass::ServerContentParsing: return "SERVER_CONTENT_PARSING";
        case NetworkFailureClass::NetworkTimeout: return "NETWORK_TIMEOUT";
        case NetworkFailureClass::NetworkIsNotAvailable: return "NETWORK_IS_NOT_AVAILABLE";
        case NetworkFailureClass::Network: return "NETWORK";
        case NetworkFailureClass::SessionNotInitialized: return "SESSION_NOT_INITIALIZED";
    }
    // Reached only by a value outside the enumerators; it falls back to the general class.
    return "NETWORK";
}

NetworkFailureClass classifyFailure(const HttpFailure& failure, ConnectivityStatusState connectivity, FailureRules rules) {
    // Waiting for the network cannot bring a session id, so this one is never "not available".
    if (failure.kind == HttpFailureKind::SessionNotInitialized) return NetworkFailureClass::SessionNotInitialized;
    // Judged before connectivity, so a REST time-out while disconnected stays NetworkTimeout and
    // is not retried.
    if (rules == FailureRules::Rest) {
        switch (failure.kind) {
            case HttpFailureKind::RequestBodyNotJson:
            case HttpFailureKind::AnswerNotReadable: return NetworkFailureClass::ServerContentParsing;
            case HttpFailureKind::RequestTimeout: return NetworkFailureClass::NetworkTimeout;
            default: break;
        }
    }
    if (failure.kind == HttpFailureKind::InvalidRequest) return NetworkFailureClass::Network;
    // Unknown counts as Network, so a failure before the monitor's first report is not retried.
    return connectivity == ConnectivityStatusState::Disconnected ? NetworkFailureClass::NetworkIsNotAvailable
                                                                 : NetworkFailureClass::Network;
}

}  // namespace tazu::core
