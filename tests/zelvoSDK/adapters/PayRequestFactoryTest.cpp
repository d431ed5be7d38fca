/*
 * Builds pay requests through the factory, unwraps the core request behind each and checks its
 * concrete type and contents. A table from operations() pairs a make call with a check, and one
 * test runs the table twice per row, without and with a recipient. The check's return value tells
 * the test whether that request type carries a recipient, so the recipient assertions sit in one
 * place. A second test covers customer fields, which live in the core request and are therefore
 * shared by the wrappers around it.
 */
#include "zelvoSDK/adapters/PayRequestFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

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
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"
#include "zelvoSDK/adapters/CoreObjectAdapters.h"

namespace zelvoSDK {
namespace {

namespace core = tazu::core;
using Recipient = mobileSDK_UI::PayRequestFactory::Recipient;

// Gives null both for a null request and for one that is not a PayRequestWrapper, so callers that
// dereference the result must test it first.
std::shared_ptr<core::PayRequest> coreOf(const std::shared_ptr<mobileSDK_UI::PayRequest>& request) {
    auto wrapper = std::dynamic_pointer_cast<PayRequestWrapper>(request);
    return wrapper ? wrapper->coreRequest : nullptr;
}

// The reference form of dynamic_cast throws std::bad_cast on a wrong type. A factory call that
// builds the wrong core request thus ends the test as failed before a field of the wrong type is
// read.
template <typename T>
const T& as(const core::PayRequest& request) {
    return dynamic_cast<const T&>(request);
}

// The month comes first here, while some factory calls take the year first. ASSERT_NE leaves just
// this helper when the date is null, which prevents the dereference below, and the calling check
// then goes on with its other fields.
void expectDate(const std::shared_ptr<const core::CardDate>& date, std::int32_t month, std::int32_t year) {
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->month, month);
    EXPECT_EQ(date->year, year);
}

// One row of the table: how to make the request and how to verify it. In the result of check, an
// empty outer optional means the type has no recipient, while a null pointer inside a filled
// optional means it has the field but nothing was set.
struct Operation {
    std::string name;
    std::function<std::shared_ptr<mobileSDK_UI::PayRequest>(PayRequestFactory&, Recipient)> make;
    // Checks the core request's type and content; gives the recipient it carries, when its type
    // carries one.
    std::function<std::optional<std::shared_ptr<const core::RecipientInfo>>(const core::PayRequest&)> check;
};

// Values with spaces and odd forms: nothing may be trimmed or reformatted on the way.
const std::string kCvv = " 12 3";
const std::string kPan = "4242 4242 4242 4242";
const std::string kHolder = " ALEX  MORGAN ";

// The rows for types without a recipient leave the Recipient parameter unnamed and return
// std::nullopt. Eight rows return recipientInfo and five do not. A new row must also raise the
// count asserted by the test that loops over them.
std::vector<Operation> operations() {
    return {
        {"savedCardSale", [](auto& f, Recipient r) { return f.createSavedCardSaleRequest(kCvv, 9'000'000'000, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::SavedCardSaleRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             // The id needs more than 32 bits: cut to 32 it would read 410065408, so this catches
             // a narrowing on the way to the core request.
             EXPECT_EQ(request.accountId, 9'000'000'000);
             return request.recipientInfo;
         }},
        {"savedCardAuth", [](auto& f, Recipient r) { return f.createSavedCardAuthRequest(kCvv, -1, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::SavedCardAuthRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             // A negative id is passed on as it is, with no range check or replacement by the
             // factory.
             EXPECT_EQ(request.accountId, -1);
             return request.recipientInfo;
         }},
        {"newCardSale", [](auto& f, Recipient r) { return f.createNewCardSaleRequest(kCvv, kPan, 2027, 3, kHolder, true, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::NewCardSaleRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             EXPECT_EQ(request.pan, kPan);
             // The factory call gave 2027 before 3, so this catches swapped expiry arguments: a
             // swap would give month 2027 and year 3.
             expectDate(request.expiryDate, 3, 2027);
             EXPECT_EQ(request.cardHolder, kHolder);
             EXPECT_TRUE(request.saveCard);
             // Asking to save the card does not mark it as a stored one: saveCard is true here and
             // storedCardType still has to stay unset.
             EXPECT_FALSE(request.storedCardType.has_value());
             return request.recipientInfo;
         }},
        {"newCardAuth", [](auto& f, Recipient r) { return f.createNewCardAuthRequest(kCvv, kPan, 2031, 12, kHolder, false, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::CardAuthRequest>(r);
             EXPECT_EQ(request.pan, kPan);
             expectDate(request.expiryDate, 12, 2031);
             EXPECT_FALSE(request.saveCard);
             EXPECT_FALSE(request.storedCardType.has_value());
             return request.recipientInfo;
         }},
        {"tokenizeSale", [](auto& f, Recipient r) { return f.createTokenizeSaleRequest(kCvv, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::CardSaleTokenizeRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             return request.recipientInfo;
         }},
        {"tokenizeAuth", [](auto& f, Recipient r) { return f.createTokenizeAuthRequest(kCvv, r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::CardAuthTokenizeRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             return request.recipientInfo;
         }},
        {"applePaySale", [](auto& f, Recipient r) { return f.createApplePaySaleRequest("{\"data\": 1}", r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::ApplePaySaleRequest>(r);
             // The token holds JSON with a space after the colon. Comparing the exact text shows
             // that it is handed on as an opaque string and not parsed and written out again.
             EXPECT_EQ(request.token, "{\"data\": 1}");
             return request.recipientInfo;
         }},
        {"applePayAuth", [](auto& f, Recipient r) { return f.createApplePayAuthRequest("tok", r); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::ApplePayAuthRequest>(r);
             EXPECT_EQ(request.token, "tok");
             return request.recipientInfo;
         }},
        {"apsSale", [](auto& f, Recipient) { return f.createAPSSaleRequest("qiwi "); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             EXPECT_EQ(as<core::ApsSaleRequest>(r).methodCode, "qiwi ");
             return std::nullopt;
         }},
        {"paymentRestore", [](auto& f, Recipient) { return f.createPaymentRestoreRequest("anything"); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             // No field is compared for this type, so the cast itself is the check.
             // EXPECT_NO_THROW turns a wrong type into an ordinary expectation failure, and the
             // void cast discards the unused reference.
             EXPECT_NO_THROW((void)as<core::PaymentRestoreRequest>(r));
             return std::nullopt;
         }},
        {"tokenize", [](auto& f, Recipient) { return f.createTokenizeRequest(kPan, 3, 2027, kHolder); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::CardTokenizeRequest>(r);
             EXPECT_EQ(request.pan, kPan);
             // This factory call takes the month before the year, unlike the new card and verify
             // calls. The expected date is the same as theirs, March 2027, which pins the
             // differing argument order.
             expectDate(request.expiryDate, 3, 2027);
             EXPECT_EQ(request.cardHolder, kHolder);
             return std::nullopt;
         }},
        {"verifyCard", [](auto& f, Recipient) { return f.createVerifyCardRequest(kCvv, kPan, 2027, 3, kHolder); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             const auto& request = as<core::CardVerifyRequest>(r);
             EXPECT_EQ(request.cvv, kCvv);
             expectDate(request.expiryDate, 3, 2027);
             EXPECT_FALSE(request.storedCardType.has_value());
             return std::nullopt;
         }},
        {"verifyApplePay", [](auto& f, Recipient) { return f.createVerifyApplePayRequest("tok"); },
         [](const core::PayRequest& r) -> std::optional<std::shared_ptr<const core::RecipientInfo>> {
             EXPECT_EQ(as<core::ApplePayVerifyRequest>(r).token, "tok");
             return std::nullopt;
         }},
    };
}

// The recipient is filled in part, with city left out, so that both copied and unset fields can be
// checked after the conversion to the core type.
TEST(PayRequestFactory, EachOperationBuildsItsCoreRequestWithTheRecipientWhereItIsCarried) {
    auto record = std::make_shared<zelvoSDK::RecipientInfo>();
    record->walletOwner = "owner";
    record->walletId = "wallet";
    record->pan = "5555";
    record->country = "DE";
    const Recipient recipient = std::make_shared<const RecipientInfoWrapper>(record);

    PayRequestFactory factory;
    const auto all = operations();
    // Guards the table itself: a row lost in an edit would otherwise shrink the coverage without a
    // failure.
    ASSERT_EQ(all.size(), 13u);
    for (const auto& operation : all) {
        SCOPED_TRACE(operation.name);
        for (const bool withRecipient : {false, true}) {
            // A fresh request is made for each pass, so nothing from the pass without a recipient
            // can leak into the one with it.
            auto request = coreOf(operation.make(factory, withRecipient ? recipient : nullptr));
            ASSERT_NE(request, nullptr);
            // Customer fields start as "none", which differs from an empty list; they are filled
            // in by a separate call after creation.
            EXPECT_FALSE(request->customerFields.has_value());
            const auto carried = operation.check(*request);
            if (!carried) continue;
            if (!withRecipient) {
                // A missing recipient must arrive as a null pointer and not as a record with empty
                // fields.
                EXPECT_EQ(*carried, nullptr);
                continue;
            }
            ASSERT_NE(*carried, nullptr);
            EXPECT_EQ((*carried)->walletOwner, "owner");
            EXPECT_EQ((*carried)->walletId, "wallet");
            EXPECT_EQ((*carried)->pan, "5555");
            EXPECT_EQ((*carried)->country, "DE");
            // The source record never had a city, and that absence has to survive as an unset
            // optional, not as an empty string.
            EXPECT_FALSE((*carried)->city.has_value());
        }
    }
}

TEST(PayRequestFactory, FillCustomerFieldsReplacesTheListAndCopiesShareTheRequest) {
    PayRequestFactory factory;
    auto request = factory.createSavedCardSaleRequest("123", 1, nullptr);
    auto core = coreOf(request);
    // Wraps the same core pointer a second time, so a write through either wrapper is visible in
    // core.
    PayRequestWrapper copy(core);

    request->fillCustomerFields({{"email", "a@b.c"}, {"phone", " 1 "}});
    copy.fillCustomerFields({{"zip", "10001"}});
    ASSERT_TRUE(core->customerFields.has_value());
    // Two fields were written through request and then one through copy. A size of 1 shows that
    // the later call replaced the list; appending would have given 3.
    ASSERT_EQ(core->customerFields->size(), 1u);
    EXPECT_EQ((*core->customerFields)[0]->name, "zip");
    EXPECT_EQ((*core->customerFields)[0]->value, "10001");

    request->fillCustomerFields({{"email", "a@b.c"}, {"phone", " 1 "}});
    // Writing through the first wrapper again swaps the single field for two, so the sharing works
    // in both directions, and the spaces in " 1 " are kept.
    ASSERT_EQ(core->customerFields->size(), 2u);
    EXPECT_EQ((*core->customerFields)[1]->name, "phone");
    EXPECT_EQ((*core->customerFields)[1]->value, " 1 ");

    // An empty list is a list, not "none".
    request->fillCustomerFields({});
    ASSERT_TRUE(core->customerFields.has_value());
    EXPECT_TRUE(core->customerFields->empty());
}

}  // namespace
}  // namespace zelvoSDK
