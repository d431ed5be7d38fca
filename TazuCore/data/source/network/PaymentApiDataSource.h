/*
 * Declares the payment operations as asynchronous calls: the caller passes a request, awaits the
 * returned call and then inspects the Response. Card, saved card, token and wallet payments share
 * one answer type, so code that reads a payment answer does not depend on the means of payment.
 * The interface holds no state and enforces no order between operations.
 */
#pragma once

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsRequest.h"
#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsResponse.h"
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveRequest.h"
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveResponse.h"
#include "TazuCore/data/source/network/entities/init/ApiInitRequest.h"
#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"
#include "TazuCore/data/source/network/entities/sale/ApiSaleResponse.h"
#include "TazuCore/data/source/network/entities/sale/applePay/ApiApplePayRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleTokenRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardTokenizeRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardVerifyRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiSavedCardSaleRequest.h"
#include "TazuCore/data/source/network/entities/sale/googlePay/ApiGooglePayRequest.h"
#include "TazuCore/data/source/network/entities/status/ApiStatusRequest.h"
#include "TazuCore/data/source/network/entities/status/ApiStatusResponse.h"

namespace tazu::core {

// The provider's payment REST API, one operation per endpoint. Every operation answers with a
// value: the decoded answer, or an error carrying the core exception of the failure. The network
// implementation and the mock implementation are interchangeable behind this interface.
class PaymentApiDataSource {
public:
    // Shortens the return types: Call<T> is an awaitable, so the answer is there only after the
    // caller has awaited it.
    template <typename T>
    using Call = boost::asio::awaitable<Response<T>>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~PaymentApiDataSource() = default;

    // The network implementation sends this one without retries, so a lost network is reported at
    // once, not after a series of waits.
    virtual Call<ApiInitResponse> init(ApiInitRequest request) = 0;
    // Has an answer type of its own, so it cannot be handled by code written for payment answers.
    virtual Call<ApiAccountRemoveResponse> accountRemove(ApiAccountRemoveRequest request) = 0;
    // Takes the same request type as cardAuth; only the chosen operation tells a sale from an
    // auth, so the compiler will not catch a mix-up.
    virtual Call<ApiSaleResponse> cardSale(ApiCardSaleRequest request) = 0;
    virtual Call<ApiSaleResponse> cardAuth(ApiCardSaleRequest request) = 0;
    virtual Call<ApiSaleResponse> cardVerify(ApiCardVerifyRequest request) = 0;
    virtual Call<ApiSaleResponse> cardTokenize(ApiCardTokenizeRequest request) = 0;
    // Like the plain card pair, the saved card sale and auth share one request type.
    virtual Call<ApiSaleResponse> savedCardSale(ApiSavedCardSaleRequest request) = 0;
    virtual Call<ApiSaleResponse> savedCardAuth(ApiSavedCardSaleRequest request) = 0;
    // The token pair follows the same pattern, with a request type different from that of
    // cardTokenize.
    virtual Call<ApiSaleResponse> cardTokenSale(ApiCardSaleTokenRequest request) = 0;
    virtual Call<ApiSaleResponse> cardTokenAuth(ApiCardSaleTokenRequest request) = 0;
    // Answers with its own record, not with the ApiSaleResponse of the payment operations.
    virtual Call<ApiStatusResponse> status(ApiStatusRequest request) = 0;
    virtual Call<ApiSendClarificationFieldsResponse> sendClarificationFields(
        ApiSendClarificationFieldsRequest request) = 0;
    // Google Pay names a request for each of sale, auth and verify, unlike cards, where sale and
    // auth share one.
    virtual Call<ApiSaleResponse> gpaySale(ApiGooglePaySaleRequest request) = 0;
    virtual Call<ApiSaleResponse> gpayAuth(ApiGooglePayAuthRequest request) = 0;
    virtual Call<ApiSaleResponse> gpayVerify(ApiGooglePayVerifyRequest request) = 0;
    // Apple Pay mirrors the Google Pay trio: three request names and the common payment answer.
    virtual Call<ApiSaleResponse> applePaySale(ApiApplePaySaleRequest request) = 0;
    virtual Call<ApiSaleResponse> applePayAuth(ApiApplePayAuthRequest request) = 0;
    virtual Call<ApiSaleResponse> applePayVerify(ApiApplePayVerifyRequest request) = 0;
    // The answer is decoded (a malformed one still fails) but carries nothing the core reads.
    virtual Call<Unit> processNotification() = 0;
};

}  // namespace tazu::core
