#pragma once

#include <memory>

#include "TazuCore/data/source/network/AnalyticsApiDataSource.h"
#include "TazuCore/data/source/network/ApiEndpoints.h"
#include "TazuCore/network/RestCall.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/networkConfiguration/ApiNetworkClient.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// The analytics endpoint over the session's REST client: the error event goes without a session
// id, is tried again while the network is not available, and its answer is read and dropped.
class AnalyticsApiDataSourceImpl final : public AnalyticsApiDataSource {
public:
    // `sleep` is the wait between retries: the runtime's clock in a session (see clockSleep).
    AnalyticsApiDataSourceImpl(std::shared_ptr<const ApiNetworkClient> apiNetworkClient,
                               std::shared_ptr<const Json> json, std::shared_ptr<const ApiEndpoints> apiEndpoints,
                               SleepFunction sleep = steadyTimerSleep());

    boost::asio::awaitable<Response<Unit>> error(ApiErrorEventRequest request) override;

private:
    std::shared_ptr<const Json> json_;
    std::shared_ptr<const ApiEndpoints> apiEndpoints_;
    RestCall call_;
};

}  // namespace tazu::core
