#pragma once

#include <memory>
#include <string>

#include "TazuCore/data/repository/customer/CustomerRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"

namespace tazu::core {

// Asks the provider to delete a saved card. The card is gone only when the answer's status is
// the success text exactly (case matters); any other answer is the value false.
class CustomerRepositoryImpl final : public CustomerRepository {
public:
    static constexpr const char* kSuccessStatus = "success";

    // `dataSource` must not be null.
    explicit CustomerRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                    std::string successStatus = kSuccessStatus);

    boost::asio::awaitable<Response<bool>> accountRemove(std::int64_t id) override;

private:
    std::shared_ptr<PaymentApiDataSource> dataSource_;
    std::string successStatus_;
};

}  // namespace tazu::core
