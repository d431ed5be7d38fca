#pragma once

#include <memory>

#include "TazuCore/data/repository/status/StatusRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/mappers/payment/PaymentMapper.h"

namespace tazu::core {

// Asks "/status" for the session's payment. An answer without a payment is an error: there is
// nothing to follow.
class StatusRepositoryImpl final : public StatusRepository {
public:
    // No argument may be null.
    StatusRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                         std::shared_ptr<const PaymentMapper> paymentMapper);

    boost::asio::awaitable<Response<StatusResponse>> status(std::optional<std::string> paymentMethodCode,
                                                            std::optional<std::int32_t> paymentMethodType) override;

private:
    std::shared_ptr<PaymentApiDataSource> dataSource_;
    std::shared_ptr<const PaymentMapper> paymentMapper_;
};

}  // namespace tazu::core
