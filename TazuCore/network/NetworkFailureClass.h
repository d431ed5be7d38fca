#pragma once

#include <array>
#include <string_view>

#include "TazuCore/network/connectivity/ConnectivityStatusState.h"
#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

// What a failed exchange means to its caller; each class becomes one kind of network error.
enum class NetworkFailureClass {
    ServerContentParsing,   // a JSON body could not be read or written
    NetworkTimeout,         // the whole-request time-out ran out
    NetworkIsNotAvailable,  // the exchange failed while the device had no usable network path
    Network,                // any other failure
    SessionNotInitialized,  // the session id was needed and missing; never retried
};

inline constexpr std::array<NetworkFailureClass, 5> kAllNetworkFailureClass{
    NetworkFailureClass::ServerContentParsing, NetworkFailureClass::NetworkTimeout,
    NetworkFailureClass::NetworkIsNotAvailable, NetworkFailureClass::Network,
    NetworkFailureClass::SessionNotInitialized};

std::string_view name(NetworkFailureClass failureClass);

// REST calls tell content and whole-request time-out failures apart; form posts to pages
// outside the API treat every failure alike.
enum class FailureRules { Rest, FormPost };

// `connectivity` is the state read at the moment the exchange failed. A refused request
// (InvalidRequest) fails the same way with or without network, so it is never "not available".
NetworkFailureClass classifyFailure(const HttpFailure& failure, ConnectivityStatusState connectivity, FailureRules rules);

}  // namespace tazu::core
