/*
 * Encodes an error event as JSON and posts it through the REST call helper, which reports back
 * only success or failure.
 */
#include "TazuCore/data/source/network/AnalyticsApiDataSourceImpl.h"

#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventResponse.h"

namespace tazu::core {

// json is copied into json_, not moved, because the initialiser of call_ still needs it.
AnalyticsApiDataSourceImpl::AnalyticsApiDataSourceImpl(std::shared_ptr<const ApiNetworkClient> apiNetworkClient,
                                                       std::shared_ptr<const Json> json,
                                                       std::shared_ptr<const ApiEndpoints> apiEndpoints,
                                                       SleepFunction sleep)
    : json_(json), apiEndpoints_(std::move(apiEndpoints)), call_(std::move(apiNetworkClient), json, std::move(sleep)) {}

boost::asio::awaitable<Response<Unit>> AnalyticsApiDataSourceImpl::error(ApiErrorEventRequest request) {
    // The request is turned into text before the awaitable is returned, since the parameter ends
    // with this function.
    return call_.postDroppingAnswer<ApiErrorEventResponse>(
        apiEndpoints_->analyticsErrorEvent, RestBody{json_->encodeToString(request), "application/json"},
        RetryPolicy::whileOffline());
}

}  // namespace tazu::core
