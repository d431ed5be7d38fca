#pragma once

#include <memory>
#include <string>

#include "TazuCore/network/HttpClient.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"

namespace tazu::core {

// What the REST data sources need of the network: the REST client, the API host every path is
// sent to, and the connectivity read when a call fails.
struct ApiNetworkClient {
    std::shared_ptr<const HttpClient> client;
    std::string apiHost;
    std::shared_ptr<const ConnectivityStatus> connectivityStatus;
};

}  // namespace tazu::core
