/*
 * Passes the address and the parameters to the form client unchanged and returns its awaitable, so
 * the result is the client's own.
 */
#include "TazuCore/data/source/network/Threeds2DataSourceImpl.h"

namespace tazu::core {

Threeds2DataSourceImpl::Threeds2DataSourceImpl(std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient)
    : simpleNetworkClient_(std::move(simpleNetworkClient)) {}

boost::asio::awaitable<Response<std::string>> Threeds2DataSourceImpl::loadThreeds2PageContent(std::string url,
                                                                                             Params params) {
    // Both arguments are moved because this function has no further use for them.
    return simpleNetworkClient_->submitForm(std::move(url), std::move(params));
}

}  // namespace tazu::core
