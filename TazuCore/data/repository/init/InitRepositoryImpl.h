#pragma once

#include <memory>

#include "TazuCore/data/repository/init/InitRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/mappers/init/InitResponseMapper.h"

namespace tazu::core {

// Posts "/init" for the merchant's payment and converts the answer. An answer without a session
// id opens no session and is an error. Filling the session store is the use case's job.
class InitRepositoryImpl final : public InitRepository {
public:
    // No argument may be null. The session repository is kept for the container's sake; opening
    // a session does not read it.
    InitRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                       std::shared_ptr<SessionRepository> sessionRepository,
                       std::shared_ptr<const InitResponseMapper> initResponseMapper);

    // `recurrentInfo` is not part of the "/init" body; only `threeDSecureInfo` decides its
    // "secure_info". A null `paymentInfo` is an IllegalArgumentException error, nothing is sent.
    boost::asio::awaitable<Response<InitResponse>> initRequest(
        std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> recurrentInfo,
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo) override;

private:
    std::shared_ptr<PaymentApiDataSource> dataSource_;
    std::shared_ptr<SessionRepository> sessionRepository_;
    std::shared_ptr<const InitResponseMapper> initResponseMapper_;
};

}  // namespace tazu::core
