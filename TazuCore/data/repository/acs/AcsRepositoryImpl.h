#pragma once

#include <memory>

#include "TazuCore/data/repository/acs/AcsRepository.h"
#include "TazuCore/data/source/network/AcsDataSource.h"

namespace tazu::core {

// Hands the ACS data to the data source that posts them to the issuer's page.
class AcsRepositoryImpl final : public AcsRepository {
public:
    // `dataSource` must not be null.
    explicit AcsRepositoryImpl(std::shared_ptr<AcsDataSource> dataSource);

    boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                     std::string md, std::string termUrl) override;

private:
    std::shared_ptr<AcsDataSource> dataSource_;
};

}  // namespace tazu::core
