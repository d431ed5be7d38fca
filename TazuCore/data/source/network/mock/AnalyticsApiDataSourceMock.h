#pragma once

#include "TazuCore/data/source/network/AnalyticsApiDataSource.h"

namespace tazu::core {

// Error events of a mock session go nowhere and always succeed.
class AnalyticsApiDataSourceMock final : public AnalyticsApiDataSource {
public:
    boost::asio::awaitable<Response<Unit>> error(ApiErrorEventRequest request) override;
};

}  // namespace tazu::core
