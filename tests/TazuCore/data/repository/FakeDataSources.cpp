/*
 * Answers every data source operation from the script kept for it in the fake. A payment operation
 * with a request goes through one shared helper, which logs the call as JSON and then hands the
 * request to the script; the script stores it and picks the answer. The analytics and page fakes
 * keep no log and ask their script directly, the page fakes after packing their arguments into one
 * request struct. Nothing here suspends once an operation is running, so calls are logged in the
 * order they run.
 */
#include "tests/TazuCore/data/repository/FakeDataSources.h"

#include <string>
#include <utility>

namespace tazu::core::testing {

// The template body can stay in this source file because the helper is private and the operations
// below are what instantiate it. Request and Answer are deduced from the script, so passing a
// script whose request type differs from the operation's does not compile.
template <typename Request, typename Answer>
Response<Answer> FakePaymentApiDataSource::take(const char* operation, ScriptedCall<Request, Answer>& call,
                                                Request request) {
    // The JSON has to be written before the next line moves the request away. The entry is also
    // made when nothing is scripted, so the log shows calls that got the error answer.
    calls.push_back(RecordedCall{operation, Json().encodeToString(request)});
    return call.take(std::move(request));
}

// With answers A and B scripted, the first call takes A and removes it, while the second and third
// both get B, since the last answer stays. The log then holds three "init" entries.
auto FakePaymentApiDataSource::init(ApiInitRequest request) -> Call<ApiInitResponse> {
    auto answer = take("init", initCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::accountRemove(ApiAccountRemoveRequest request) -> Call<ApiAccountRemoveResponse> {
    auto answer = take("accountRemove", accountRemoveCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::cardSale(ApiCardSaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardSale", cardSaleCall, std::move(request));
    co_return answer;
}

// Takes the same request type as cardSale, so the compiler would not notice the two scripts being
// swapped; the operation name and the script must be kept matching by hand.
auto FakePaymentApiDataSource::cardAuth(ApiCardSaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardAuth", cardAuthCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::cardVerify(ApiCardVerifyRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardVerify", cardVerifyCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::cardTokenize(ApiCardTokenizeRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardTokenize", cardTokenizeCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::savedCardSale(ApiSavedCardSaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("savedCardSale", savedCardSaleCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::savedCardAuth(ApiSavedCardSaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("savedCardAuth", savedCardAuthCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::cardTokenSale(ApiCardSaleTokenRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardTokenSale", cardTokenSaleCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::cardTokenAuth(ApiCardSaleTokenRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("cardTokenAuth", cardTokenAuthCall, std::move(request));
    co_return answer;
}

// Scripting several answers lets repeated status calls see a changing payment, ending on the last
// one.
auto FakePaymentApiDataSource::status(ApiStatusRequest request) -> Call<ApiStatusResponse> {
    auto answer = take("status", statusCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::sendClarificationFields(
    ApiSendClarificationFieldsRequest request) -> Call<ApiSendClarificationFieldsResponse> {
    auto answer = take("sendClarificationFields", sendClarificationFieldsCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::gpaySale(ApiGooglePaySaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("gpaySale", gpaySaleCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::gpayAuth(ApiGooglePayAuthRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("gpayAuth", gpayAuthCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::gpayVerify(ApiGooglePayVerifyRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("gpayVerify", gpayVerifyCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::applePaySale(ApiApplePaySaleRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("applePaySale", applePaySaleCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::applePayAuth(ApiApplePayAuthRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("applePayAuth", applePayAuthCall, std::move(request));
    co_return answer;
}

auto FakePaymentApiDataSource::applePayVerify(ApiApplePayVerifyRequest request) -> Call<ApiSaleResponse> {
    auto answer = take("applePayVerify", applePayVerifyCall, std::move(request));
    co_return answer;
}

// There is no request to encode, so the log entry is written here with an empty body. The Unit is
// passed so that the script's requests still count the calls.
auto FakePaymentApiDataSource::processNotification() -> Call<Unit> {
    calls.push_back(RecordedCall{"processNotification", ""});
    auto answer = processNotificationCall.take(Unit{});
    co_return answer;
}

// An asio awaitable starts suspended, so the request is recorded when the call is awaited, not
// when it is made.
boost::asio::awaitable<Response<Unit>> FakeAnalyticsApiDataSource::error(ApiErrorEventRequest request) {
    auto answer = errorCall.take(std::move(request));
    co_return answer;
}

boost::asio::awaitable<Response<std::string>> FakeAcsDataSource::loadAcsPageContent(std::string paReq,
                                                                                    std::string acsUrl,
                                                                                    std::string md,
                                                                                    std::string termUrl) {
    // The struct is filled by position and all four values are strings, so a changed order would
    // still compile but put texts under the wrong names.
    AcsPageRequest request{std::move(paReq), std::move(acsUrl), std::move(md), std::move(termUrl)};
    auto answer = loadAcsPageContentCall.take(std::move(request));
    co_return answer;
}

boost::asio::awaitable<Response<std::string>> FakeThreeds2DataSource::loadThreeds2PageContent(std::string url,
                                                                                              Params params) {
    Threeds2PageRequest request{std::move(url), std::move(params)};
    auto answer = loadThreeds2PageContentCall.take(std::move(request));
    co_return answer;
}

}  // namespace tazu::core::testing
