#pragma once

#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/network/OfflineRetry.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/networkConfiguration/ApiNetworkClient.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// A finished request body: written once per call and sent unchanged by every attempt.
struct RestBody {
    std::string text;
    std::string contentType;
};

// One call of the provider's REST API, the procedure every REST data source operation shares:
// a POST of the body to `path` on the API host through the REST client, tried again while the
// network is not available (as `retry` says), and the answer read into the expected record with
// the session's JSON configuration whatever its HTTP status. Every failure becomes a network
// error value carrying the core exception of the failure; a cancellation, during an attempt or
// a wait, ends the call as a cancellation.
class RestCall {
public:
    RestCall(std::shared_ptr<const ApiNetworkClient> apiNetworkClient, std::shared_ptr<const Json> json,
             SleepFunction sleep);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
    // g++ 12 takes the allocation and release of these coroutine frames for a mismatched
    // new/delete pair once it inlines them; the pair does match.
    template <typename Answer>
    boost::asio::awaitable<Response<Answer>> post(std::string path, RestBody body, RetryPolicy retry) const {
        Response<std::string> answer = co_await exchange(path, std::move(body), retry);
        if (answer.isError()) {
            Response<Answer> failed(answer.error());
            co_return failed;
        }
        JsonResult<Answer> read = json_->decodeFromString<Answer>(answer.data());
        if (!read.ok()) {
            Response<Answer> unreadable(unreadableAnswer(path, read.error()));
            co_return unreadable;
        }
        Response<Answer> success = Response<Answer>::success(std::move(read).value());
        co_return success;
    }

    // The answer is still read (a malformed one fails the call), then dropped.
    template <typename Answer>
    boost::asio::awaitable<Response<Unit>> postDroppingAnswer(std::string path, RestBody body, RetryPolicy retry) const {
        Response<Answer> answer = co_await post<Answer>(std::move(path), std::move(body), retry);
        if (answer.isError()) {
            Response<Unit> failed(answer.error());
            co_return failed;
        }
        Response<Unit> done = Response<Unit>::success(Unit());
        co_return done;
    }
#pragma GCC diagnostic pop

    // The answer's body after the retries, whatever its status, or the error value.
    boost::asio::awaitable<Response<std::string>> exchange(std::string path, RestBody body, RetryPolicy retry) const;

private:
    static ResponseError unreadableAnswer(const std::string& path, const JsonError& error);

    std::shared_ptr<const ApiNetworkClient> apiNetworkClient_;
    std::shared_ptr<const Json> json_;
    SleepFunction sleep_;
};

}  // namespace tazu::core
