/*
 * Waits on nothing and ignores both arguments; the empty page is reported as a success, not a
 * failure.
 */
#include "TazuCore/data/source/network/mock/Threeds2DataSourceMock.h"

namespace tazu::core {

boost::asio::awaitable<Response<std::string>> Threeds2DataSourceMock::loadThreeds2PageContent(std::string, Params) {
    Response<std::string> page = Response<std::string>::success(std::string());
    co_return page;
}

}  // namespace tazu::core
