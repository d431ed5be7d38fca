#pragma once

#include <memory>
#include <string>

#include "TazuCore/data/source/network/Threeds2DataSource.h"
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"

namespace tazu::core {

// A 3-D Secure 2 page: the provider's parameters posted as they are, in their order, to the
// given address through the form client.
class Threeds2DataSourceImpl final : public Threeds2DataSource {
public:
    explicit Threeds2DataSourceImpl(std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient);

    boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) override;

private:
    std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient_;
};

}  // namespace tazu::core
