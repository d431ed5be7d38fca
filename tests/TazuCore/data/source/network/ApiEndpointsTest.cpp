/*
 * Pins the request paths that ApiEndpoints builds, comparing each with its full text so that a
 * change to a version prefix or an endpoint name shows up here. The table uses a
 * default-constructed object, which has to give the "/v2" paths.
 */
#include "TazuCore/data/source/network/ApiEndpoints.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(ApiEndpointsTest, EveryPathIsTheVersionThenTheEndpoint) {
    const ApiEndpoints v2;
    const std::vector<std::pair<std::string, std::string>> rows{
        {v2.init, "/v2/init"},
        {v2.status, "/v2/status"},
        {v2.clarification, "/v2/clarification"},
        {v2.customerAccountDelete, "/v2/customer/account-delete"},
        {v2.analyticsErrorEvent, "/v2/analytics/error-event"},
        {v2.cardSale, "/v2/card/sale"},
        {v2.cardSaleSaved, "/v2/card/sale-saved"},
        {v2.cardVerify, "/v2/card/verify"},
        {v2.cardTokenize, "/v2/card/tokenize"},
        {v2.cardSaleToken, "/v2/card/sale-token"},
        {v2.cardAuth, "/v2/card/auth"},
        {v2.cardAuthSaved, "/v2/card/auth-saved"},
        {v2.cardAuthToken, "/v2/card/auth-token"},
        {v2.googlePaySale, "/v2/google-pay/sale"},
        {v2.googlePayAuth, "/v2/google-pay/auth"},
        {v2.googlePayVerify, "/v2/google-pay/verify"},
        {v2.applePaySale, "/v2/apple-pay/sale"},
        {v2.applePayAuth, "/v2/apple-pay/auth"},
        {v2.applePayVerify, "/v2/apple-pay/verify"},
        {v2.processNotification, "/v2/process/notification"},
    };
    for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
    // Passing a version explicitly changes the prefix alone: the same field reads "/v1/card/sale"
    // in place of "/v2/card/sale".
    EXPECT_EQ(ApiEndpoints(ApiVersion::V1).cardSale, "/v1/card/sale");
}

}  // namespace
}  // namespace tazu::core
