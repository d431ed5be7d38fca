#pragma once

#include "TazuCore/data/source/network/AcsDataSource.h"

namespace tazu::core {

// The issuer's page of a mock session: always the sample 3-D Secure 1 page, whatever is posted.
class AcsDataSourceMock final : public AcsDataSource {
public:
    boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                     std::string md, std::string termUrl) override;
};

}  // namespace tazu::core
