/*
 * Requests removal of a saved card and reduces the answer's status to a bool, keeping a failed
 * exchange apart from a refusal.
 */
#include "TazuCore/data/repository/customer/CustomerRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

CustomerRepositoryImpl::CustomerRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                               std::string successStatus)
    : dataSource_(std::move(dataSource)), successStatus_(std::move(successStatus)) {
    assert(dataSource_);
}

boost::asio::awaitable<Response<bool>> CustomerRepositoryImpl::accountRemove(std::int64_t id) {
    ApiAccountRemoveRequest request(id);
    Response<ApiAccountRemoveResponse> answer = co_await dataSource_->accountRemove(std::move(request));
    // Passed on as an error, so the caller can tell it from the value false.
    if (const ResponseError* error = answer.errorOrNull()) {
        Response<bool> failed(*error);
        co_return failed;
    }
    // An exact comparison: with the default text, "Success" gives false. It runs after the await,
    // so the repository must still exist then.
    const bool removed = answer.data().status == successStatus_;
    Response<bool> result = Response<bool>::success(removed);
    co_return result;
}

}  // namespace tazu::core
