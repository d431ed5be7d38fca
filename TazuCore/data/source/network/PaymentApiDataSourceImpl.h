#pragma once

#include <memory>
#include <string>

#include "TazuCore/data/source/network/ApiEndpoints.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/network/RestCall.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/networkConfiguration/ApiNetworkClient.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// The payment REST API over the session's REST client. Each operation writes its request once,
// posts it to its endpoint and reads the answer into its record whatever the HTTP status; the
// callers judge the content. "/init" is tried once; every other call is tried again every 5
// seconds, at most 7 times, while the network is not available. Nothing is kept between calls.
class PaymentApiDataSourceImpl final : public PaymentApiDataSource {
public:
    // `sleep` is the wait between retries: the runtime's clock in a session (see clockSleep).
    PaymentApiDataSourceImpl(std::shared_ptr<const ApiNetworkClient> apiNetworkClient, std::shared_ptr<const Json> json,
                             std::shared_ptr<const ApiEndpoints> apiEndpoints, SleepFunction sleep = steadyTimerSleep());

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
    Call<ApiSendClarificationFieldsResponse> sendClarificationFields(ApiSendClarificationFieldsRequest request) override;
    Call<ApiSaleResponse> gpaySale(ApiGooglePaySaleRequest request) override;
    Call<ApiSaleResponse> gpayAuth(ApiGooglePayAuthRequest request) override;
    Call<ApiSaleResponse> gpayVerify(ApiGooglePayVerifyRequest request) override;
    Call<ApiSaleResponse> applePaySale(ApiApplePaySaleRequest request) override;
    Call<ApiSaleResponse> applePayAuth(ApiApplePayAuthRequest request) override;
    Call<ApiSaleResponse> applePayVerify(ApiApplePayVerifyRequest request) override;
    Call<Unit> processNotification() override;

private:
    template <typename Answer, typename Request>
    Call<Answer> postJson(const std::string& path, const Request& request, RetryPolicy retry) const;

    std::shared_ptr<const Json> json_;
    std::shared_ptr<const ApiEndpoints> apiEndpoints_;
    RestCall call_;
};

}  // namespace tazu::core
