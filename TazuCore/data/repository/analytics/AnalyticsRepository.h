#pragma once

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"

namespace tazu::core {

// Error events of the SDK, for the provider's analytics.
class AnalyticsRepository {
public:
    virtual ~AnalyticsRepository() = default;
    virtual boost::asio::awaitable<Response<Unit>> error(ErrorEvent event) = 0;
};

}  // namespace tazu::core
