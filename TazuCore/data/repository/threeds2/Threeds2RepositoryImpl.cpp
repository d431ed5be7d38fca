/*
 * Moves the page address and the parameters on to the data source and returns its awaitable
 * unchanged, so the page text or the error arrives just as the data source gave it.
 */
#include "TazuCore/data/repository/threeds2/Threeds2RepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

Threeds2RepositoryImpl::Threeds2RepositoryImpl(std::shared_ptr<Threeds2DataSource> dataSource)
    : dataSource_(std::move(dataSource)) {
    assert(dataSource_);
}

boost::asio::awaitable<Response<std::string>> Threeds2RepositoryImpl::loadThreeds2PageContent(std::string url,
                                                                                              Params params) {
    return dataSource_->loadThreeds2PageContent(std::move(url), std::move(params));
}

}  // namespace tazu::core
