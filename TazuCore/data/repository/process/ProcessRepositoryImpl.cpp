/*
 * Forwards the timeout notification to the payment data source and returns its awaitable as it is,
 * so success or error reaches the caller unchanged.
 */
#include "TazuCore/data/repository/process/ProcessRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

ProcessRepositoryImpl::ProcessRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {
    assert(dataSource_);
}

boost::asio::awaitable<Response<Unit>> ProcessRepositoryImpl::processNotification() {
    return dataSource_->processNotification();
}

}  // namespace tazu::core
