/*
 * Declares the clarification repository that works over the payment API, with one mapper for the
 * outgoing request and one for the returned payment.
 */
#pragma once

#include <memory>

#include "TazuCore/data/repository/clarification/ClarificationRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/mappers/clarification/ApiSendClarificationFieldRequestFromClarificationFieldsMapper.h"
#include "TazuCore/mappers/payment/PaymentMapper.h"

namespace tazu::core {

// Posts the customer's clarification answers and converts the payment the answer may carry.
class ClarificationRepositoryImpl final : public ClarificationRepository {
public:
    using RequestMapper = ApiSendClarificationFieldRequestFromClarificationFieldsMapper;

    // No argument may be null.
    ClarificationRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                std::shared_ptr<const RequestMapper> requestMapper,
                                std::shared_ptr<const PaymentMapper> paymentMapper);

    // A status other than "success", or a non-empty error list, comes back as an error even though
    // the exchange itself worked.
    boost::asio::awaitable<Response<SendClarificationResponse>> send(Values values) override;

private:
    std::shared_ptr<PaymentApiDataSource> dataSource_;
    std::shared_ptr<const RequestMapper> requestMapper_;
    // Read after the network wait in send(), so the repository must outlive a send in progress.
    std::shared_ptr<const PaymentMapper> paymentMapper_;
};

}  // namespace tazu::core
