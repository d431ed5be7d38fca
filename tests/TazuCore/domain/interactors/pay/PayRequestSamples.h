/*
 * Builds valid pay requests and card data for the tests of this directory. oneOfEachPayRequest
 * turns one set of sample values into a list of named requests, one per class, which a test can
 * loop over to check a rule that holds for them all. The number and date helpers also serve tests
 * that build single requests, including deliberately wrong ones.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/aps/ApsSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/SavedCardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/CardSaleTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/SavedCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"

namespace tazu::core::testing {

// A card number whose Luhn sum is right.
inline const std::string kGoodPan = "4111111111111111";

// Month comes first here, while the repository calls take the year first. The values are not
// checked, so a test can ask for month 13 or year 0 and leave the verdict to validate.
inline std::shared_ptr<const CardDate> cardDate(std::int32_t month, std::int32_t year) {
    return std::make_shared<const CardDate>(month, year);
}

// One request of every class, each valid, with the secrets given (card data, tokens).
struct SampleSecrets {
    // The defaults give requests that pass validate; a caller that replaces them with invalid
    // values loses that property for the whole list.
    std::string cvv = "987";
    std::string pan = kGoodPan;
    std::int32_t month = 7;
    std::int32_t year = 2031;
    std::string cardHolder = "JOHN SMITH";
    std::string token = "tok-secret-123";
};

// The request is held as non-const so that a test can set its optional fields after it is built,
// even while looping over const entries.
struct NamedPayRequest {
    // Written by hand and used as a lookup key by the method code test, so it must match that
    // test's table exactly.
    std::string className;
    std::shared_ptr<PayRequest> request;
};

// Each call makes new request objects, so changes made by one test do not reach another; within
// one list the card requests share a single date object.
inline std::vector<NamedPayRequest> oneOfEachPayRequest(const SampleSecrets& s = {}) {
    const auto date = cardDate(s.month, s.year);
    // A new request class needs an entry here and in the method code table, whose test compares
    // the two sizes. The account id 42, "merchant-1" and "alipay" are fixed and do not come from
    // the given values.
    return {
        {"NewCardSaleRequest",
         std::make_shared<NewCardSaleRequest>(s.cvv, s.pan, date, s.cardHolder, true, StoredCardType::Type1)},
        {"CardAuthRequest",
         std::make_shared<CardAuthRequest>(s.cvv, s.pan, date, s.cardHolder, false, StoredCardType::None)},
        {"SavedCardSaleRequest", std::make_shared<SavedCardSaleRequest>(s.cvv, 42)},
        {"SavedCardAuthRequest", std::make_shared<SavedCardAuthRequest>(s.cvv, 42)},
        {"CardSaleTokenizeRequest", std::make_shared<CardSaleTokenizeRequest>(s.cvv)},
        {"CardAuthTokenizeRequest", std::make_shared<CardAuthTokenizeRequest>(s.cvv)},
        {"CardTokenizeRequest", std::make_shared<CardTokenizeRequest>(s.pan, date, s.cardHolder)},
        {"CardVerifyRequest", std::make_shared<CardVerifyRequest>(s.cvv, s.pan, date, s.cardHolder, std::nullopt)},
        {"ApplePaySaleRequest", std::make_shared<ApplePaySaleRequest>(s.token)},
        {"ApplePayAuthRequest", std::make_shared<ApplePayAuthRequest>(s.token)},
        {"ApplePayVerifyRequest", std::make_shared<ApplePayVerifyRequest>(s.token)},
        {"GooglePaySaleRequest",
         std::make_shared<GooglePaySaleRequest>("merchant-1", s.token, GooglePayEnvironment::Test)},
        {"GooglePayAuthRequest",
         std::make_shared<GooglePayAuthRequest>("merchant-1", s.token, GooglePayEnvironment::Prod)},
        {"GooglePayVerifyRequest",
         std::make_shared<GooglePayVerifyRequest>("merchant-1", s.token, GooglePayEnvironment::Test)},
        {"ApsSaleRequest", std::make_shared<ApsSaleRequest>("alipay")},
        {"PaymentRestoreRequest", std::make_shared<PaymentRestoreRequest>()},
    };
}

}  // namespace tazu::core::testing
