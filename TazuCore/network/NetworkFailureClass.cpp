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
    return "NETWORK";
}

NetworkFailureClass classifyFailure(const HttpFailure& failure, ConnectivityStatusState connectivity, FailureRules rules) {
    if (rules == FailureRules::Rest) {
        switch (failure.kind) {
            case HttpFailureKind::RequestBodyNotJson: return NetworkFailureClass::ServerContentParsing;
            case HttpFailureKind::RequestTimeout: return NetworkFailureClass::NetworkTimeout;
            case HttpFailureKind::SessionNotInitialized: return NetworkFailureClass::SessionNotInitialized;
            default: break;
        }
    }
    if (failure.kind == HttpFailureKind::InvalidRequest) return NetworkFailureClass::Network;
    return connectivity == ConnectivityStatusState::Disconnected ? NetworkFailureClass::NetworkIsNotAvailable
                                                                 : NetworkFailureClass::Network;
}

}  // namespace tazu::core
