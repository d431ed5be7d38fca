/*
 * Plays a payment backend out of embedded texts: init picks an opening sample, the sale calls
 * share one acknowledgement through saleAnswer, and status polls walk a script copied from the
 * config at construction. A sale sets the start time against which takeCurrentStatus measures the
 * head of the script, and statusAnswer turns the status taken into a failure or a parsed sample.
 * The useful order is therefore init, a sale, then repeated polls. Request bodies are ignored, so
 * an answer depends on the config, the clock and earlier calls alone.
 */
#include "TazuCore/data/source/network/mock/PaymentApiDataSourceMock.h"

#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/data/source/network/mock/MockAnswer.h"
#include "TazuCore/data/source/network/mock/NotImplementedError.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/mock/TAZUCoreMockConfig.h"
#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockErrorStatus.h"

namespace tazu::core {
namespace {

// Copies the shared pointers into a deque of its own, so dropping a played status leaves the
// config's list intact. A missing config or status list gives an empty script, and the first poll
// then fails.
std::deque<std::shared_ptr<const MockBaseStatus>> scriptOf(const std::shared_ptr<const TAZUCoreMockConfig>& config) {
    if (!config || !config->paymentStatusesConfig) return {};
    const auto& statuses = config->paymentStatusesConfig->statuses;
    return {statuses.begin(), statuses.end()};
}

// The customer-fields choice is tested first: a config that asks for all fields and also for a
// payment gets the fields sample, which has no payment.
std::string_view initSample(const MockInitConfig& config) {
    if (config.customerFieldsConfig == MockInitCustomerFieldsConfig::All) return mock::response::InitWithCustomerFieldsAll;
    if (config.returnPayment) return mock::response::InitWithPayment;
    return mock::response::InitJson;
}

// One status can stand for several server names; they are listed with commas, and an absent status
// reads "null".
std::string notImplementedMessage(const std::optional<PaymentStatus>& status) {
    std::string message = "Not implemented mock for status ";
    if (!status) return message.append("null");
    bool first = true;
    for (std::string_view serverName : values(*status)) {
        if (!first) message.append(", ");
        message.append(serverName);
        first = false;
    }
    return message;
}

}  // namespace

// The script is built from the member mockConfig_, because the parameter has already been moved
// from. This works only while mockConfig_ is declared before remainingStatuses_, as members are
// initialised in declaration order.
PaymentApiDataSourceMock::PaymentApiDataSourceMock(std::shared_ptr<const TAZUCoreMockConfig> mockConfig,
                                                   std::shared_ptr<const Json> json, std::shared_ptr<Clock> clock)
    : mockConfig_(std::move(mockConfig)),
      json_(std::move(json)),
      clock_(std::move(clock)),
      remainingStatuses_(scriptOf(mockConfig_)) {}

PaymentApiDataSource::Call<ApiInitResponse> PaymentApiDataSourceMock::init(ApiInitRequest) {
    const std::shared_ptr<const MockInitConfig> initConfig = mockConfig_ ? mockConfig_->initConfig : nullptr;
    if (!initConfig) {
        ResponseError error = ResponseError::general(std::make_shared<const Exception>("Init mock not initialized"));
        co_return error;
    }
    Response<ApiInitResponse> answer = mock::readAnswer<ApiInitResponse>(*json_, initSample(*initConfig));
    // The sample is read before the pause, so a failed read is reported after the same delay as a
    // good one. A missing scenario fails at once.
    co_await clock_->sleep(initConfig->timeout.waitMillis());
    co_return answer;
}

PaymentApiDataSource::Call<ApiAccountRemoveResponse> PaymentApiDataSourceMock::accountRemove(ApiAccountRemoveRequest) {
    Response<ApiAccountRemoveResponse> answer = Response<ApiAccountRemoveResponse>::success(ApiAccountRemoveResponse());
    co_return answer;
}

Response<ApiSaleResponse> PaymentApiDataSourceMock::saleAnswer() {
    Response<ApiSaleResponse> answer = mock::readAnswer<ApiSaleResponse>(*json_, mock::response::CardPaymentCreateSuccess);
    // Gives the head its full time again: with a duration of 3000, a sale at 20000 keeps it
    // current up to 23000. The field is atomic, so no lock is needed here.
    statusSince_.store(clock_->now());
    return answer;
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardSale(ApiCardSaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardAuth(ApiCardSaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardVerify(ApiCardVerifyRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardTokenize(ApiCardTokenizeRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::savedCardSale(ApiSavedCardSaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::savedCardAuth(ApiSavedCardSaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardTokenSale(ApiCardSaleTokenRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::cardTokenAuth(ApiCardSaleTokenRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::gpaySale(ApiGooglePaySaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::gpayAuth(ApiGooglePayAuthRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::gpayVerify(ApiGooglePayVerifyRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::applePaySale(ApiApplePaySaleRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::applePayAuth(ApiApplePayAuthRequest) {
    co_return saleAnswer();
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceMock::applePayVerify(ApiApplePayVerifyRequest) {
    co_return saleAnswer();
}

PaymentApiDataSourceMock::StatusPtr PaymentApiDataSourceMock::takeCurrentStatus() {
    std::lock_guard lock(remainingStatusesMutex_);
    if (remainingStatuses_.empty()) return nullptr;
    StatusPtr head = remainingStatuses_.front();
    const std::int64_t now = clock_->now();
    // A status without a duration counts as 0 ms, so the first poll at least 1 ms after its start
    // uses it up.
    const std::int64_t duration = head->duration() ? head->duration()->millis() : 0;
    // The poll that sees the status expire still answers it; the next poll gets the next one.
    if (now - statusSince_.load() > duration) {
        // With a start at 10000 and a duration of 3000, a poll at 13000 keeps the head, as 3000 >
        // 3000 is false, and one at 13001 drops it. The next status counts from 13001, the time of
        // this poll, so a late poll skips no status.
        remainingStatuses_.pop_front();
        statusSince_.store(now);
    }
    return head;
}

// Order matters: an error status yields its own exception even if it also has content. Without
// content there is nothing to parse, and the failure names the status.
Response<ApiStatusResponse> PaymentApiDataSourceMock::statusAnswer(const MockBaseStatus& status) const {
    if (const auto* failing = dynamic_cast<const MockErrorStatus*>(&status)) {
        return ResponseError::general(failing->exception());
    }
    if (const auto content = status.content()) return mock::readAnswer<ApiStatusResponse>(*json_, *content);
    return ResponseError::general(std::make_shared<const NotImplementedError>(notImplementedMessage(status.paymentStatus())));
}

PaymentApiDataSource::Call<ApiStatusResponse> PaymentApiDataSourceMock::status(ApiStatusRequest) {
    const StatusPtr current = takeCurrentStatus();
    if (!current) {
        // Polling went on past the script's last status (or there is no script): a defined
        // failure the status use case reports, instead of reading past the end.
        ResponseError error =
            ResponseError::general(std::make_shared<const IllegalStateException>("Mock status script is exhausted"));
        co_return error;
    }
    // The lock is already released here, so parsing holds up no other poll; the shared pointer
    // keeps the status alive after it left the script.
    Response<ApiStatusResponse> answer = statusAnswer(*current);
    co_return answer;
}

// The status time is not restarted either: polls after this call go on with the head where it
// stood.
PaymentApiDataSource::Call<ApiSendClarificationFieldsResponse> PaymentApiDataSourceMock::sendClarificationFields(
    ApiSendClarificationFieldsRequest) {
    Response<ApiSendClarificationFieldsResponse> answer =
        mock::readAnswer<ApiSendClarificationFieldsResponse>(*json_, mock::response::SendClarificationSuccess);
    co_return answer;
}

PaymentApiDataSource::Call<Unit> PaymentApiDataSourceMock::processNotification() {
    Response<Unit> answer = Response<Unit>::success(Unit());
    co_return answer;
}

}  // namespace tazu::core
