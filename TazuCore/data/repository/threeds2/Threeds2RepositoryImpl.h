#pragma once

#include <memory>

#include "TazuCore/data/repository/threeds2/Threeds2Repository.h"
#include "TazuCore/data/source/network/Threeds2DataSource.h"

namespace tazu::core {

// Hands the page address and its parameters to the data source that posts them as a form.
class Threeds2RepositoryImpl final : public Threeds2Repository {
public:
    // `dataSource` must not be null.
    explicit Threeds2RepositoryImpl(std::shared_ptr<Threeds2DataSource> dataSource);

    boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) override;

private:
    std::shared_ptr<Threeds2DataSource> dataSource_;
};

}  // namespace tazu::core
