#pragma once

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventRequest.h"

namespace tazu::core {

// The provider's analytics endpoint: error events of the SDK.
class AnalyticsApiDataSource {
public:
    virtual ~AnalyticsApiDataSource() = default;

    // The answer is decoded (a malformed one still fails) and then dropped.
    virtual boost::asio::awaitable<Response<Unit>> error(ApiErrorEventRequest request) = 0;
};

}  // namespace tazu::core
