#pragma once

#include <memory>
#include <string>

#include "TazuCore/data/source/network/ApiEndpoints.h"
#include "TazuCore/network/HttpClient.h"
#include "TazuCore/network/features/HttpLogger.h"
#include "TazuCore/network/features/JsonBodySerializer.h"
#include "TazuCore/network/features/Prepared.h"
#include "TazuCore/network/features/SessionIdProvider.h"
#include "TazuCore/network/transport/HttpTransport.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// The session's inputs to its REST client.
struct RestClientSettings {
    bool isDebug = false;
    OrderedMap<std::string, std::string> customHeaders;
    std::shared_ptr<const JsonBodySerializer> serializer;
    SessionIdProvider sessionStorage;
    // Endpoint paths the plug-ins treat apart ("/v2/init", "/v2/process/notification",
    // "/v2/analytics/error-event").
    std::string initPath;
    std::string notificationPath;
    std::string errorEventPath;
    HttpClientConfig client;
    HttpLogger::Config logger;
};

// The settings a session gives its REST client: the debug flag, its request headers, its JSON
// configuration (for the session-id step), its session store (the id, read at every request) and
// the paths of its endpoint table that the plug-ins treat apart.
RestClientSettings defaultClientSettings(bool isDebug, OrderedMap<std::string, std::string> customHeaders,
                                         std::shared_ptr<const Json> json,
                                         std::shared_ptr<const SessionStorage> sessionStorage,
                                         const ApiEndpoints& apiEndpoints);

// The REST client: traffic log (debug sessions only), JSON content handling, custom headers,
// the "/init" answer fix-up, the session id in JSON bodies (not for init, notification and error
// event) and as query parameter (notification only), redirects. Refused when a plug-in refuses
// its configuration.
Prepared<HttpClient> defaultClientConfig(std::shared_ptr<const HttpTransport> transport, RestClientSettings settings);

// The client of pages outside the API: traffic log (debug sessions only), time-outs, redirects.
std::shared_ptr<const HttpClient> defaultExternalClientConfig(std::shared_ptr<const HttpTransport> transport,
                                                              bool isDebug, HttpClientConfig client = {},
                                                              HttpLogger::Config logger = {});

}  // namespace tazu::core
