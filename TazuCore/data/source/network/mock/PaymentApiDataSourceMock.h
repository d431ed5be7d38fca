#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "TazuCore/data/source/network/PaymentApiDataSource.h"

namespace tazu::core {

class Clock;
class Json;
class MockBaseStatus;
class TAZUCoreMockConfig;

// The payment API of a mock session: every call is answered from the embedded samples, and the
// status calls play the session's status script. The script only moves forward: a status is
// consumed by the poll that sees it expire, and a new sale only restarts the current status's
// time. One instance per session, so every session plays its script from the start.
class PaymentApiDataSourceMock final : public PaymentApiDataSource {
public:
    // `json` and `clock` are never null. A null `mockConfig` behaves as one with neither an init
    // scenario nor a status script.
    PaymentApiDataSourceMock(std::shared_ptr<const TAZUCoreMockConfig> mockConfig, std::shared_ptr<const Json> json,
                             std::shared_ptr<Clock> clock);

    // The scenario's sample after the scenario's pause; fails with "Init mock not initialized"
    // without a scenario.
    Call<ApiInitResponse> init(ApiInitRequest request) override;
    // Always a refused removal: an answer without any field.
    Call<ApiAccountRemoveResponse> accountRemove(ApiAccountRemoveRequest request) override;
    Call<ApiSaleResponse> cardSale(ApiCardSaleRequest request) override;
    Call<ApiSaleResponse> cardAuth(ApiCardSaleRequest request) override;
    Call<ApiSaleResponse> cardVerify(ApiCardVerifyRequest request) override;
    Call<ApiSaleResponse> cardTokenize(ApiCardTokenizeRequest request) override;
    Call<ApiSaleResponse> savedCardSale(ApiSavedCardSaleRequest request) override;
    Call<ApiSaleResponse> savedCardAuth(ApiSavedCardSaleRequest request) override;
    Call<ApiSaleResponse> cardTokenSale(ApiCardSaleTokenRequest request) override;
    Call<ApiSaleResponse> cardTokenAuth(ApiCardSaleTokenRequest request) override;
    // The current status of the script. Fails with an invalid-state error once the script is
    // used up (or when there is none).
    Call<ApiStatusResponse> status(ApiStatusRequest request) override;
    // The processing sample; the script is not touched.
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
    using StatusPtr = std::shared_ptr<const MockBaseStatus>;

    // Every payment-creating call: the sale sample, at once, restarting the current status.
    Response<ApiSaleResponse> saleAnswer();
    // The head of the script, consumed when it has been current for longer than its duration;
    // null when the script is used up.
    StatusPtr takeCurrentStatus();
    Response<ApiStatusResponse> statusAnswer(const MockBaseStatus& status) const;

    const std::shared_ptr<const TAZUCoreMockConfig> mockConfig_;
    const std::shared_ptr<const Json> json_;
    const std::shared_ptr<Clock> clock_;
    // Polls may come from the worker pool while a sale runs on main. The lock makes "look at the
    // head, maybe drop it" one step, so two polls never both drop a status.
    std::mutex remainingStatusesMutex_;
    std::deque<StatusPtr> remainingStatuses_;
    // Monotonic milliseconds at which the head became current; 0 until the first sale.
    std::atomic<std::int64_t> statusSince_{0};
};

}  // namespace tazu::core
