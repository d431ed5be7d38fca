/*
 * Serves one embedded page for every 3-D Secure 1 form, without a network call.
 */
#include "TazuCore/data/source/network/mock/AcsDataSourceMock.h"

#include "TazuCore/data/source/network/mock/response/MockResponses.h"

namespace tazu::core {

boost::asio::awaitable<Response<std::string>> AcsDataSourceMock::loadAcsPageContent(std::string, std::string,
                                                                                    std::string, std::string) {
    // The view is copied into a string the response owns; the embedded text stays untouched.
    Response<std::string> page = Response<std::string>::success(std::string(mock::response::AcsExamplePage));
    co_return page;
}

}  // namespace tazu::core
