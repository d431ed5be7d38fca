#pragma once

#include <memory>

#include "TazuCore/data/repository/process/ProcessRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"

namespace tazu::core {

// Tells the provider that the customer's 3-D Secure 2 step timed out.
class ProcessRepositoryImpl final : public ProcessRepository {
public:
    // `dataSource` must not be null.
    explicit ProcessRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource);

    boost::asio::awaitable<Response<Unit>> processNotification() override;

private:
    std::shared_ptr<PaymentApiDataSource> dataSource_;
};

}  // namespace tazu::core
