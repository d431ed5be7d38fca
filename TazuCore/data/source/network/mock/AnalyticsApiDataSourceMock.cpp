/*
 * Waits on nothing: the unnamed event is dropped and a ready success is returned.
 */
#include "TazuCore/data/source/network/mock/AnalyticsApiDataSourceMock.h"

namespace tazu::core {

boost::asio::awaitable<Response<Unit>> AnalyticsApiDataSourceMock::error(ApiErrorEventRequest) {
    Response<Unit> answer = Response<Unit>::success(Unit());
    co_return answer;
}

}  // namespace tazu::core
