/*
 * Fills request records with known card, token, signature and session values, turns them into text
 * and searches each text for each of those values. Two exact comparisons at the end show that
 * harmless fields are still printed, since a text that dropped everything would pass the search
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventRequest.h"
#include "TazuCore/data/source/network/entities/init/ApiInitRequest.h"
#include "TazuCore/data/source/network/entities/sale/applePay/ApiApplePayRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleTokenRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardTokenizeRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiCardVerifyRequest.h"
#include "TazuCore/data/source/network/entities/sale/card/ApiSavedCardSaleRequest.h"
#include "TazuCore/data/source/network/entities/sale/googlePay/ApiGooglePayRequest.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

// The search below is a plain substring match, so none of these values may occur by chance in a
// text form. The other arguments, such as 1, 42, "m" and "prod", contain none of them.
constexpr const char* kPan = "4111111111111111";
constexpr const char* kCvv = "737";
constexpr const char* kHolder = "JOHN DOE";
constexpr std::int32_t kYear = 2031;
constexpr const char* kToken = "tok-SECRET";
constexpr const char* kSignature = "sig-SECRET";
constexpr const char* kSession = "sid-SECRET";
constexpr const char* kRecipientPan = "5555000011112222";
constexpr const char* kRecipientHolder = "JANE ROE";

// Takes the record by value and returns the filled copy, so it accepts temporaries and fits any
// record with assignable sid and recipient members. The constructor calls below pass neither,
// which is why they are set here.
template <typename R>
R withSecrets(R request) {
    request.sid = kSession;
    request.recipient = ApiRecipientInfo(std::nullopt, std::nullopt, std::nullopt, kRecipientPan, kRecipientHolder,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    return request;
}

TEST(RequestTextFormTest, NoRequestRecordShowsCardDataTokensSignatureOrSessionId) {
    // Order matters: the exact checks at the end pick the card sale by index 0 and the Google Pay
    // sale by index 8. The last three records skip withSecrets because their secrets go in through
    // the constructor.
    const std::vector<std::string> texts = {
        withSecrets(ApiCardSaleRequest(ApiCardSale(kCvv, kPan, kYear, 7, kHolder, true, 1), std::nullopt)).toString(),
        withSecrets(ApiCardVerifyRequest(ApiCardVerify(kCvv, kPan, kYear, 7, kHolder, 1), std::nullopt)).toString(),
        withSecrets(ApiCardTokenizeRequest(ApiCardTokenize(kCvv, kPan, kYear, 7, kHolder), std::nullopt)).toString(),
        withSecrets(ApiSavedCardSaleRequest(ApiSavedCardSale(kCvv, 42), std::nullopt)).toString(),
        withSecrets(ApiCardSaleTokenRequest(ApiCardSaleToken(kCvv, kToken), std::nullopt)).toString(),
        withSecrets(ApiApplePaySaleRequest(kToken, std::nullopt)).toString(),
        withSecrets(ApiApplePayAuthRequest(kToken, std::nullopt)).toString(),
        withSecrets(ApiApplePayVerifyRequest(kToken, std::nullopt)).toString(),
        withSecrets(ApiGooglePaySaleRequest("m", kToken, "prod", std::nullopt)).toString(),
        withSecrets(ApiGooglePayAuthRequest("m", kToken, "prod", std::nullopt)).toString(),
        withSecrets(ApiGooglePayVerifyRequest("m", kToken, "prod", std::nullopt)).toString(),
        ApiRecipientInfo(std::nullopt, std::nullopt, std::nullopt, kRecipientPan, kRecipientHolder, std::nullopt,
                         std::nullopt, std::nullopt, std::nullopt, std::nullopt)
            .toString(),
        ApiInitRequest(1, "P", 1, std::nullopt, "USD", std::nullopt, std::nullopt, kSignature, kToken, std::nullopt,
                       std::nullopt, false)
            .toString(),
        ApiErrorEventRequest(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "E", std::nullopt, 1, std::nullopt,
                             std::nullopt, kSignature)
            .toString(),
    };
    // The year is a number in the records, so it is searched for as the text "2031". A search for
    // the month, 7, could hit unrelated digits; its masking shows in the exact text below as
    // month=***.
    const std::vector<std::string> secrets = {kPan,       kCvv,     kHolder,       std::to_string(kYear), kToken,
                                              kSignature, kSession, kRecipientPan, kRecipientHolder};
    for (const auto& text : texts) {
        // EXPECT does not stop the loops, so one run reports each leaked value together with the
        // text that holds it.
        for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
    // The value records still say which card request they are and what they hold.
    EXPECT_EQ(texts[0],
              "ApiCardSaleRequest(card=ApiCardSale(cvv=***, pan=***, year=***, month=***, cardHolder=***, save=true, "
              "storedCardType=1), customer=null)");
    // Only the token is masked here; the sid and recipient set by withSecrets do not appear in the
    // text at all.
    EXPECT_EQ(texts[8], "ApiGooglePaySaleRequest(merchantId=m, token=***, environment=prod, customer=null)");
}

}  // namespace
}  // namespace tazu::core
