/*
 * Checks the text forms of requests: card data, tokens, signatures and typed field values must
 * give way to three asterisks, while class and field names stay readable. The first test puts
 * recognisable values into a set of sample pay requests and searches their texts for them. The
 * others compare whole strings or fragments, including how null and empty values print.
 */
#include "TazuCore/domain/interactors/RequestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/interactors/analytics/error/ErrorEventRequest.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "tests/TazuCore/domain/interactors/pay/PayRequestSamples.h"

namespace tazu::core {
namespace {

// Secrets that the requests below carry; none may show in a text form.
const std::vector<std::string> kSecrets{
    "987",               // cvv
    "4111111111111111",  // card number
    "1111",              // any run of the card number's digits
    "2031",              // expiry year
    "JOHN",              // card holder
    "tok-secret",        // wallet token
    "555544",            // recipient's card number
    "typed-secret",      // a customer-field value
    "sig-secret",        // signature
};

// A plain substring search, so the entry 1111 also catches a mask that leaves the last four digits
// of the card number showing.
void expectNoSecret(const std::string& text, const std::vector<std::string>& secrets = kSecrets) {
    for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
}

// Texts that show an object's identity in hexadecimal may contain any digits, so only the
// secrets that are not numbers are looked for there.
const std::vector<std::string> kWordSecrets{"tok-secret", "typed-secret", "sig-secret"};

TEST(RequestText, PayRequestsHideCardDataTokensAndTypedValues) {
    for (const auto& [className, request] : testing::oneOfEachPayRequest()) {
        SCOPED_TRACE(className);
        request->customerFields = PayRequest::CustomerFieldValues{
            std::make_shared<const CustomerFieldValue>("email", "typed-secret@example.com"),
        };
        // The number begins with 555544 and ends in 1111, and the name contains JOHN, so a
        // recipient printed openly would hit three entries of kSecrets.
        const auto recipient =
            std::make_shared<const RecipientInfo>("owner", "wallet", "DE", "5555444433331111", "JOHN RECIPIENT");
        // recipientInfo is set through the concrete types; a cast that does not fit gives null and
        // is skipped, and a request matching none of the five keeps the recipient it had, if it
        // has one.
        if (auto* r = dynamic_cast<NewCardPayRequest*>(request.get())) r->recipientInfo = recipient;
        if (auto* r = dynamic_cast<SavedCardPayRequest*>(request.get())) r->recipientInfo = recipient;
        if (auto* r = dynamic_cast<CardTokenPayRequest*>(request.get())) r->recipientInfo = recipient;
        if (auto* r = dynamic_cast<ApplePaySaleRequest*>(request.get())) r->recipientInfo = recipient;
        if (auto* r = dynamic_cast<GooglePayAuthRequest*>(request.get())) r->recipientInfo = recipient;

        const auto text = request->toString();
        // rfind with start position 0 can match at the very beginning alone, so this is a prefix
        // test.
        EXPECT_EQ(text.rfind(className + "(", 0), 0u) << text;
        EXPECT_NE(text.find("customerFields=[email=***]"), std::string::npos) << text;
        expectNoSecret(text);
    }
}

TEST(RequestText, ShapeOfATextForm) {
    auto sale = std::make_shared<NewCardSaleRequest>("987", testing::kGoodPan, testing::cardDate(7, 2031), "JOHN", true,
                                                     StoredCardType::Type1);
    EXPECT_EQ(sale->toString(),
              "NewCardSaleRequest(cvv=***, pan=***, expiryDate=***, cardHolder=***, saveCard=true, "
              "storedCardType=TYPE_1, recipientInfo=null, customerFields=null)");

    GooglePayAuthRequest google("merchant-1", "tok-secret", GooglePayEnvironment::Prod);
    // An empty list prints as [], unlike the null of the sale above.
    google.customerFields = PayRequest::CustomerFieldValues{};
    EXPECT_EQ(google.toString(),
              "GooglePayAuthRequest(merchantId=merchant-1, token=***, environment=PROD, customerFields=[], "
              "recipientInfo=null)");
}

TEST(RequestText, UseCaseRequestsHideSignatureAndTypedValues) {
    auto paymentInfo = PaymentInfo::create(1, "p-1", 100, "EUR");
    paymentInfo->signature = "sig-secret";
    paymentInfo->token = "tok-secret";
    const InitRequest init(paymentInfo, nullptr, {std::make_shared<const CustomerFieldValue>("phone", "typed-secret")});
    expectNoSecret(init.toString(), kWordSecrets);
    EXPECT_NE(init.toString().find("additionalFields=[phone=***]"), std::string::npos) << init.toString();

    const ErrorEventRequest event("1.0", "iPhone", "15", "maker", "100", "Crash", "boom", 7, "p-1", "c-1",
                                  "sig-secret");
    // The full list fits here: none of the plain values passed in contains one of its digit runs.
    expectNoSecret(event.toString());
    EXPECT_EQ(event.toString().rfind("ErrorEventRequest(version=1.0, device=iPhone", 0), 0u) << event.toString();
    EXPECT_NE(event.toString().find("signature=***"), std::string::npos);
    // With nothing set the signature prints as null, so the asterisks also tell that a signature
    // was there.
    const ErrorEventRequest bare(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_NE(bare.toString().find("signature=null"), std::string::npos);
}

}  // namespace
}  // namespace tazu::core
