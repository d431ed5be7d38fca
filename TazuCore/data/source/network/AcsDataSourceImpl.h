#pragma once

#include <memory>
#include <string>

#include "TazuCore/data/source/network/AcsDataSource.h"
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"

namespace tazu::core {

// The issuer's 3-D Secure version 1 page: the form "MD", "TermUrl", "PaReq" (in that order)
// posted to the ACS address through the form client, which retries while the network is down
// and answers the page whatever its status.
class AcsDataSourceImpl final : public AcsDataSource {
public:
    explicit AcsDataSourceImpl(std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient);

    boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                     std::string md, std::string termUrl) override;

private:
    std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient_;
};

}  // namespace tazu::core
