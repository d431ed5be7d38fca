#pragma once

// Scripted stand-ins for the data sources beneath the repositories. Each operation records what
// it was given and answers from its own script: scripted answers are used in order and the last
// one is repeated; an operation with nothing scripted answers an IllegalStateException error, so
// a test that forgot its script fails visibly instead of hanging. Everything runs inline on the
// caller's executor; nothing waits.
//
// The payment fake also keeps one log of every call across its operations, with the request
// written as JSON by the same codec the network client uses (without "sid", which the client
// adds), so a test can compare a whole body with its expected text.
//
// The fakes' operations are defined once, in FakeDataSources.cpp, rather than in every test that
// includes this header.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/data/source/network/AcsDataSource.h"
#include "TazuCore/data/source/network/AnalyticsApiDataSource.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/data/source/network/Threeds2DataSource.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core::testing {

// One operation's script and the requests it received.
template <typename Request, typename Answer>
class ScriptedCall {
public:
    std::vector<Request> requests;

    void answer(Response<Answer> response) { answers_.push_back(std::move(response)); }
    void succeed(Answer value) { answer(Response<Answer>::success(std::move(value))); }
    void fail(ResponseError error) { answer(Response<Answer>(std::move(error))); }

    Response<Answer> take(Request request) {
        requests.push_back(std::move(request));
        if (answers_.empty()) {
            return Response<Answer>(
                ResponseError::general(std::make_shared<const IllegalStateException>("no answer scripted")));
        }
        Response<Answer> next = answers_.front();
        if (answers_.size() > 1) answers_.pop_front();
        return next;
    }

private:
    std::deque<Response<Answer>> answers_;
};

// One call as the payment fake saw it: the operation's name and the request body as written.
struct RecordedCall {
    std::string operation;
    std::string body;
};

class FakePaymentApiDataSource final : public PaymentApiDataSource {
public:
    std::vector<RecordedCall> calls;

    ScriptedCall<ApiInitRequest, ApiInitResponse> initCall;
    ScriptedCall<ApiAccountRemoveRequest, ApiAccountRemoveResponse> accountRemoveCall;
    ScriptedCall<ApiCardSaleRequest, ApiSaleResponse> cardSaleCall;
    ScriptedCall<ApiCardSaleRequest, ApiSaleResponse> cardAuthCall;
    ScriptedCall<ApiCardVerifyRequest, ApiSaleResponse> cardVerifyCall;
    ScriptedCall<ApiCardTokenizeRequest, ApiSaleResponse> cardTokenizeCall;
    ScriptedCall<ApiSavedCardSaleRequest, ApiSaleResponse> savedCardSaleCall;
    ScriptedCall<ApiSavedCardSaleRequest, ApiSaleResponse> savedCardAuthCall;
    ScriptedCall<ApiCardSaleTokenRequest, ApiSaleResponse> cardTokenSaleCall;
    ScriptedCall<ApiCardSaleTokenRequest, ApiSaleResponse> cardTokenAuthCall;
    ScriptedCall<ApiStatusRequest, ApiStatusResponse> statusCall;
    ScriptedCall<ApiSendClarificationFieldsRequest, ApiSendClarificationFieldsResponse> sendClarificationFieldsCall;
    ScriptedCall<ApiGooglePaySaleRequest, ApiSaleResponse> gpaySaleCall;
    ScriptedCall<ApiGooglePayAuthRequest, ApiSaleResponse> gpayAuthCall;
    ScriptedCall<ApiGooglePayVerifyRequest, ApiSaleResponse> gpayVerifyCall;
    ScriptedCall<ApiApplePaySaleRequest, ApiSaleResponse> applePaySaleCall;
    ScriptedCall<ApiApplePayAuthRequest, ApiSaleResponse> applePayAuthCall;
    ScriptedCall<ApiApplePayVerifyRequest, ApiSaleResponse> applePayVerifyCall;
    ScriptedCall<Unit, Unit> processNotificationCall;

    // The same script for all fourteen payment-creation operations.
    void answerEverySale(const Response<ApiSaleResponse>& response) {
        cardSaleCall.answer(response);
        cardAuthCall.answer(response);
        cardVerifyCall.answer(response);
        cardTokenizeCall.answer(response);
        savedCardSaleCall.answer(response);
        savedCardAuthCall.answer(response);
        cardTokenSaleCall.answer(response);
        cardTokenAuthCall.answer(response);
        gpaySaleCall.answer(response);
        gpayAuthCall.answer(response);
        gpayVerifyCall.answer(response);
        applePaySaleCall.answer(response);
        applePayAuthCall.answer(response);
        applePayVerifyCall.answer(response);
    }

    Call<ApiInitResponse> init(ApiInitRequest request) override;
    Call<ApiAccountRemoveResponse> accountRemove(ApiAccountRemoveRequest request) override;
    Call<ApiSaleResponse> cardSale(ApiCardSaleRequest request) override;
    Call<ApiSaleResponse> cardAuth(ApiCardSaleRequest request) override;
    Call<ApiSaleResponse> cardVerify(ApiCardVerifyRequest request) override;
    Call<ApiSaleResponse> cardTokenize(ApiCardTokenizeRequest request) override;
    Call<ApiSaleResponse> savedCardSale(ApiSavedCardSaleRequest request) override;
    Call<ApiSaleResponse> savedCardAuth(ApiSavedCardSaleRequest request) override;
    Call<ApiSaleResponse> cardTokenSale(ApiCardSaleTokenRequest request) override;
    Call<ApiSaleResponse> cardTokenAuth(ApiCardSaleTokenRequest request) override;
    Call<ApiStatusResponse> status(ApiStatusRequest request) override;
    Call<ApiSendClarificationFieldsResponse> sendClarificationFields(
        ApiSendClarificationFieldsRequest request) override;
    Call<ApiSaleResponse> gpaySale(ApiGooglePaySaleRequest request) override;
    Call<ApiSaleResponse> gpayAuth(ApiGooglePayAuthRequest request) override;
    Call<ApiSaleResponse> gpayVerify(ApiGooglePayVerifyRequest request) override;
    Call<ApiSaleResponse> applePaySale(ApiApplePaySaleRequest request) override;
    Call<ApiSaleResponse> applePayAuth(ApiApplePayAuthRequest request) override;
    Call<ApiSaleResponse> applePayVerify(ApiApplePayVerifyRequest request) override;
    Call<Unit> processNotification() override;

private:
    template <typename Request, typename Answer>
    Response<Answer> take(const char* operation, ScriptedCall<Request, Answer>& call, Request request);
};

class FakeAnalyticsApiDataSource final : public AnalyticsApiDataSource {
public:
    ScriptedCall<ApiErrorEventRequest, Unit> errorCall;

    boost::asio::awaitable<Response<Unit>> error(ApiErrorEventRequest request) override;
};

// The four texts of one ACS page request, in the interface's order.
struct AcsPageRequest {
    std::string paReq;
    std::string acsUrl;
    std::string md;
    std::string termUrl;
};

class FakeAcsDataSource final : public AcsDataSource {
public:
    ScriptedCall<AcsPageRequest, std::string> loadAcsPageContentCall;

    boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                     std::string md, std::string termUrl) override;
};

struct Threeds2PageRequest {
    std::string url;
    Threeds2DataSource::Params params;
};

class FakeThreeds2DataSource final : public Threeds2DataSource {
public:
    ScriptedCall<Threeds2PageRequest, std::string> loadThreeds2PageContentCall;

    boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) override;
};

// Runs one call to its end on a fresh io_context and gives its result; absent (with a test
// failure) when the call did not finish.
template <typename T>
std::optional<T> runToEnd(boost::asio::awaitable<T> call) {
    VirtualRuntime rt;
    std::optional<T> result;
    auto pending = std::make_shared<boost::asio::awaitable<T>>(std::move(call));
    rt.spawn([&result, pending]() -> boost::asio::awaitable<void> { result.emplace(co_await std::move(*pending)); });
    rt.io.run();
    EXPECT_TRUE(result.has_value()) << "the call did not finish";
    return result;
}

}  // namespace tazu::core::testing
