#pragma once

#include <memory>
#include <string>

#include "TazuCore/UserAgentData.h"
#include "TazuCore/utils/Duration.h"

namespace tazu::core {

class HttpTransport;
class TAZUCoreMockConfig;
struct Runtime;

// The configuration of one core session: which hosts to talk to, whether it is a debug session,
// and whether it runs in mock mode. Shared (std::shared_ptr) between the host and the session's
// container; no value equality.
class TAZUCoreSessionConfig {
public:
    TAZUCoreSessionConfig(std::string apiHost, std::string wsApiHost, bool isDebug = false,
                          std::shared_ptr<const TAZUCoreMockConfig> mockConfig = nullptr);

    // The provider's hosts, not a debug session, no mock mode.
    static std::shared_ptr<TAZUCoreSessionConfig> release(std::string apiHost, std::string wsApiHost);
    // The provider's hosts in a debug session (HTTP traffic is logged, with secrets masked).
    static std::shared_ptr<TAZUCoreSessionConfig> debug(std::string apiHost, std::string wsApiHost);
    // Mock mode with the given script, empty hosts, not a debug session. A null `mockConfig`
    // still gives mock mode, with nothing scripted (its "/init" fails): a configuration asked
    // for as mock never reaches the network.
    static std::shared_ptr<TAZUCoreSessionConfig> mock(std::shared_ptr<const TAZUCoreMockConfig> mockConfig);
    // Mock mode playing the full success or decline flow in steps of `duration`; debug session.
    static std::shared_ptr<TAZUCoreSessionConfig> mockFullSuccessFlow(Duration duration);
    static std::shared_ptr<TAZUCoreSessionConfig> mockFullDeclineFlow(Duration duration);

    // Host of the REST API.
    const std::string apiHost;
    // Host of the WebSocket endpoint.
    const std::string wsApiHost;
    const bool isDebug;
    // Present: the session answers every call from the mock script and builds no network objects.
    const std::shared_ptr<const TAZUCoreMockConfig> mockConfig;

    // What the request headers say about the device and the host application. Starts null; the
    // host sets it after creating the configuration and before creating the session, which
    // computes the headers once when it is built.
    std::shared_ptr<const UserAgentData> userAgentData;

    // Executors and clock the session runs on. Null in production: the session then runs on the
    // host's main loop, the process-wide worker pool and the steady clock. Tests set one over
    // their own io_context and a fake clock before creating the session.
    std::shared_ptr<const Runtime> runtime;

    // What carries the session's HTTPS exchanges. Null in production: the process-wide engine,
    // verifying peers against the system store. Tests put a transport here that trusts their own
    // authority and reaches a local server.
    std::shared_ptr<const HttpTransport> transport;
};

}  // namespace tazu::core
