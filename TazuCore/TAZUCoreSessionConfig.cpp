/*
 * Builds session configurations. The named factories all forward to the one public constructor and
 * differ only in the debug flag and the mock script they pass. Hosts, flag and script are const
 * members, so they are fixed here, while the members the constructor leaves out start null and are
 * assigned on the returned object before a session is created from it.
 */
#include "TazuCore/TAZUCoreSessionConfig.h"

#include <utility>

#include "TazuCore/mock/TAZUCoreMockConfig.h"

namespace tazu::core {

TAZUCoreSessionConfig::TAZUCoreSessionConfig(std::string apiHost, std::string wsApiHost, bool isDebug,
                                             std::shared_ptr<const TAZUCoreMockConfig> mockConfig)
    : apiHost(std::move(apiHost)),
      wsApiHost(std::move(wsApiHost)),
      isDebug(isDebug),
      mockConfig(std::move(mockConfig)) {}

std::shared_ptr<TAZUCoreSessionConfig> TAZUCoreSessionConfig::release(std::string apiHost, std::string wsApiHost) {
    return std::make_shared<TAZUCoreSessionConfig>(std::move(apiHost), std::move(wsApiHost), false);
}

std::shared_ptr<TAZUCoreSessionConfig> TAZUCoreSessionConfig::debug(std::string apiHost, std::string wsApiHost) {
    return std::make_shared<TAZUCoreSessionConfig>(std::move(apiHost), std::move(wsApiHost), true);
}

std::shared_ptr<TAZUCoreSessionConfig> TAZUCoreSessionConfig::mock(
    std::shared_ptr<const TAZUCoreMockConfig> mockConfig) {
    // In the finished object a null script means a session that uses the network, so null is
    // replaced by an empty script before construction.
    if (!mockConfig) mockConfig = std::make_shared<const TAZUCoreMockConfig>(nullptr, nullptr);
    return std::make_shared<TAZUCoreSessionConfig>("", "", false, std::move(mockConfig));
}

std::shared_ptr<TAZUCoreSessionConfig> TAZUCoreSessionConfig::mockFullSuccessFlow(Duration duration) {
    return std::make_shared<TAZUCoreSessionConfig>("", "", true, TAZUCoreMockConfig::fullSuccessFlow(duration));
}

std::shared_ptr<TAZUCoreSessionConfig> TAZUCoreSessionConfig::mockFullDeclineFlow(Duration duration) {
    return std::make_shared<TAZUCoreSessionConfig>("", "", true, TAZUCoreMockConfig::fullDeclineFlow(duration));
}

}  // namespace tazu::core
