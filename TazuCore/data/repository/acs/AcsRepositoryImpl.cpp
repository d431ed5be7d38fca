/*
 * Forwards the ACS page request to the data source unchanged, adding no checks or conversion of
 * its own.
 */
#include "TazuCore/data/repository/acs/AcsRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

AcsRepositoryImpl::AcsRepositoryImpl(std::shared_ptr<AcsDataSource> dataSource) : dataSource_(std::move(dataSource)) {
    assert(dataSource_);
}

boost::asio::awaitable<Response<std::string>> AcsRepositoryImpl::loadAcsPageContent(std::string paReq,
                                                                                     std::string acsUrl,
                                                                                     std::string md,
                                                                                     std::string termUrl) {
    // Not a coroutine itself: it returns the data source's awaitable directly, so a result or
    // failure reaches the caller untouched.
    return dataSource_->loadAcsPageContent(std::move(paReq), std::move(acsUrl), std::move(md), std::move(termUrl));
}

}  // namespace tazu::core
