/*
 * Maps each payment operation to an endpoint path, an answer type and a retry policy. The JSON
 * operations go through postJson, which encodes the request and hands the text to the REST call
 * helper; processNotification goes to the helper directly with a form body. The public functions
 * are plain functions, not coroutines: they prepare the body and return the helper's awaitable for
 * the caller to await. An added operation needs its path in ApiEndpoints and a deliberate choice
 * of retry policy.
 */
#include "TazuCore/data/source/network/PaymentApiDataSourceImpl.h"

#include "TazuCore/data/source/network/entities/process/ApiNotificationResponse.h"
#include "TazuCore/network/transport/UrlEncoding.h"

namespace tazu::core {
namespace {

// Used by postJson for the operations that carry a request record.
constexpr const char* kJsonContentType = "application/json";
// Used by processNotification alone, and must match the form encoding of its body.
constexpr const char* kFormContentType = "application/x-www-form-urlencoded; charset=UTF-8";

}  // namespace

// json is needed twice, for json_ and for call_, so it is copied here while the other arguments
// are moved.
PaymentApiDataSourceImpl::PaymentApiDataSourceImpl(std::shared_ptr<const ApiNetworkClient> apiNetworkClient,
                                                   std::shared_ptr<const Json> json,
                                                   std::shared_ptr<const ApiEndpoints> apiEndpoints, SleepFunction sleep)
    : json_(json), apiEndpoints_(std::move(apiEndpoints)), call_(std::move(apiNetworkClient), json, std::move(sleep)) {}

// Written here, before the call starts: every attempt sends the same text.
template <typename Answer, typename Request>
PaymentApiDataSource::Call<Answer> PaymentApiDataSourceImpl::postJson(const std::string& path, const Request& request,
                                                                      RetryPolicy retry) const {
    // The body owns the encoded text, so nothing refers to the request once this returns. That
    // matters because the callers' request parameters end at their return, while the awaitable may
    // run later. The path belongs to apiEndpoints_, which this object keeps alive.
    return call_.post<Answer>(path, RestBody{json_->encodeToString(request), kJsonContentType}, retry);
}

PaymentApiDataSource::Call<ApiInitResponse> PaymentApiDataSourceImpl::init(ApiInitRequest request) {
    // RetryPolicy::none() makes this the exception among the operations: a failed attempt goes
    // straight back to the caller. Only the answer type is spelled out; the request type is
    // deduced.
    return postJson<ApiInitResponse>(apiEndpoints_->init, request, RetryPolicy::none());
}

PaymentApiDataSource::Call<ApiAccountRemoveResponse> PaymentApiDataSourceImpl::accountRemove(
    ApiAccountRemoveRequest request) {
    // The operation and its path are worded differently: accountRemove posts to
    // "/v2/customer/account-delete" under V2.
    return postJson<ApiAccountRemoveResponse>(apiEndpoints_->customerAccountDelete, request,
                                              RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardSale(ApiCardSaleRequest request) {
    // With 7 retries 5 seconds apart, the waits alone can add 35 seconds before an offline failure
    // reaches the caller.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardSale, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardAuth(ApiCardSaleRequest request) {
    // Same request type as cardSale, so the path is the only thing that makes this an auth.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardAuth, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardVerify(ApiCardVerifyRequest request) {
    // Goes to its own path, "/v2/card/verify" under V2, yet is decoded like a sale.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardVerify, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardTokenize(ApiCardTokenizeRequest request) {
    // The answer is read as an ApiSaleResponse here too, not as a record specific to tokens.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardTokenize, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::savedCardSale(ApiSavedCardSaleRequest request) {
    // The endpoint name turns the words round: savedCardSale uses cardSaleSaved, which is
    // "/v2/card/sale-saved" under V2.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardSaleSaved, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::savedCardAuth(ApiSavedCardSaleRequest request) {
    // Differs from savedCardSale only in the path, so keep the two in step when the request
    // changes.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardAuthSaved, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardTokenSale(ApiCardSaleTokenRequest request) {
    // Pays with a token at cardSaleToken; cardTokenize is a separate endpoint with a separate
    // request.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardSaleToken, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::cardTokenAuth(ApiCardSaleTokenRequest request) {
    // The auth twin of cardTokenSale, with the same request type and "/v2/card/auth-token" under
    // V2.
    return postJson<ApiSaleResponse>(apiEndpoints_->cardAuthToken, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiStatusResponse> PaymentApiDataSourceImpl::status(ApiStatusRequest request) {
    // Makes one status call; the retries cover a missing network, not a payment that is still in
    // progress, so repeated polling is up to the caller.
    return postJson<ApiStatusResponse>(apiEndpoints_->status, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSendClarificationFieldsResponse> PaymentApiDataSourceImpl::sendClarificationFields(
    ApiSendClarificationFieldsRequest request) {
    // The path sits directly below the version, "/v2/clarification" under V2, not below a payment
    // method.
    return postJson<ApiSendClarificationFieldsResponse>(apiEndpoints_->clarification, request,
                                                        RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::gpaySale(ApiGooglePaySaleRequest request) {
    // The wallet paths have a segment of their own: "/v2/google-pay/sale" under V2.
    return postJson<ApiSaleResponse>(apiEndpoints_->googlePaySale, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::gpayAuth(ApiGooglePayAuthRequest request) {
    return postJson<ApiSaleResponse>(apiEndpoints_->googlePayAuth, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::gpayVerify(ApiGooglePayVerifyRequest request) {
    return postJson<ApiSaleResponse>(apiEndpoints_->googlePayVerify, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::applePaySale(ApiApplePaySaleRequest request) {
    // Follows the Google Pay scheme under "/v2/apple-pay", with the same answer type and retry
    // policy.
    return postJson<ApiSaleResponse>(apiEndpoints_->applePaySale, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::applePayAuth(ApiApplePayAuthRequest request) {
    return postJson<ApiSaleResponse>(apiEndpoints_->applePayAuth, request, RetryPolicy::whileOffline());
}

PaymentApiDataSource::Call<ApiSaleResponse> PaymentApiDataSourceImpl::applePayVerify(ApiApplePayVerifyRequest request) {
    return postJson<ApiSaleResponse>(apiEndpoints_->applePayVerify, request, RetryPolicy::whileOffline());
}

// A form body, and the session id goes into the query string (the REST client's plug-in).
PaymentApiDataSource::Call<Unit> PaymentApiDataSourceImpl::processNotification() {
    // The single pair encodes to "timeout=true". The answer type is named only so that the helper
    // can decode it; the caller gets Unit on success.
    return call_.postDroppingAnswer<ApiNotificationResponse>(
        apiEndpoints_->processNotification, RestBody{formUrlEncode({{"timeout", "true"}}), kFormContentType},
        RetryPolicy::whileOffline());
}

}  // namespace tazu::core
