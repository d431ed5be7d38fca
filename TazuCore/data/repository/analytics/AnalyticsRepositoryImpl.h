#pragma once

#include <memory>

#include "TazuCore/data/repository/analytics/AnalyticsRepository.h"
#include "TazuCore/data/source/network/AnalyticsApiDataSource.h"
#include "TazuCore/mappers/analytics/ApiErrorEventRequestMapper.h"

namespace tazu::core {

// Sends an error event to the provider's analytics.
class AnalyticsRepositoryImpl final : public AnalyticsRepository {
public:
    // No argument may be null.
    AnalyticsRepositoryImpl(std::shared_ptr<AnalyticsApiDataSource> dataSource,
                            std::shared_ptr<const ApiErrorEventRequestMapper> errorEventMapper);

    boost::asio::awaitable<Response<Unit>> error(ErrorEvent event) override;

private:
    std::shared_ptr<AnalyticsApiDataSource> dataSource_;
    std::shared_ptr<const ApiErrorEventRequestMapper> errorEventMapper_;
};

}  // namespace tazu::core
