/*
 * Converts an error event into its request form and passes it to the analytics data source.
 */
#include "TazuCore/data/repository/analytics/AnalyticsRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

AnalyticsRepositoryImpl::AnalyticsRepositoryImpl(std::shared_ptr<AnalyticsApiDataSource> dataSource,
                                                 std::shared_ptr<const ApiErrorEventRequestMapper> errorEventMapper)
    : dataSource_(std::move(dataSource)), errorEventMapper_(std::move(errorEventMapper)) {
    assert(dataSource_ && errorEventMapper_);
}

boost::asio::awaitable<Response<Unit>> AnalyticsRepositoryImpl::error(ErrorEvent event) {
    // This is a plain function, so the mapping runs at the call, while the by-value event still
    // exists, not when the result is awaited.
    return dataSource_->error(errorEventMapper_->transform(event));
}

}  // namespace tazu::core
