/*
 * Checks the conversion of a decoded server payment into the domain Payment, including the JSON
 * text the result carries about itself. Input comes from ApiPayment objects filled by hand, from
 * JSON texts decoded by map(), or from mock status answers, and goes through one shared mapper.
 * The tests cover defaults, the choice of status, flow and method kind, nested records, the full
 * JSON form, and the debug line for an unknown status. That last test swaps the log sink and level
 * for its duration.
 */
#include "TazuCore/mappers/payment/PaymentMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/status/ApiStatusResponse.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/utils/Log.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

// Built on the first call and then shared by the tests. This works because it is const and each
// transform call gets its own input.
const PaymentMapper& mapper() {
    static const PaymentMapper instance(std::make_shared<const Json>(), std::make_shared<const ValidatorMapper>());
    return instance;
}

// A text that doesn't decode records a failure and yields null. The tests use the result without a
// null check, so the texts they pass must be decodable payments.
std::shared_ptr<Payment> map(std::string_view apiPaymentText) {
    auto api = Json().decodeFromString<ApiPayment>(apiPaymentText);
    EXPECT_TRUE(api.ok()) << apiPaymentText << ": " << api.error().message;
    return api.ok() ? mapper().transform(*api) : nullptr;
}

// The method kind and the sum have defaults, so they are the two keys present even for an empty
// payment. Unset optionals and null records add no key at all, rather than a null value.
TEST(PaymentMapper, EmptyPaymentGetsTheDefaultsAndTheShortestText) {
    const auto payment = mapper().transform(ApiPayment{});
    EXPECT_EQ(payment->paymentMethodType, PaymentMethodType::Aps);
    EXPECT_EQ(payment->sum, 0);
    EXPECT_EQ(payment->status, std::nullopt);
    EXPECT_EQ(payment->paymentFlow, std::nullopt);
    EXPECT_EQ(payment->account, nullptr);
    EXPECT_EQ(payment->threeds2, nullptr);
    EXPECT_EQ(payment->completeFields, std::nullopt);
    EXPECT_EQ(payment->json, R"({"paymentMethodType":"APS","sum":0})");
}

// The text must match exactly, case included: "Awaiting 3DS Result" gives neither status nor flow.
// The raw text is kept in serverStatusName in every row, so an unknown status is still visible to
// the caller.
TEST(PaymentMapper, StatusTextSelectsStatusAndFlow) {
    struct Row {
        std::string text;
        std::optional<PaymentStatus> status;
        std::optional<PaymentFlow> flow;
    };
    // Flow is not a plain copy of status. For example "canceled" leads to Fail while "decline" has
    // a flow of its own, and "awaiting capture" already counts as Success.
    const std::vector<Row> rows{
        {"awaiting 3ds result", PaymentStatus::Awaiting3dsResult, PaymentFlow::D3S},
        {"external processing", PaymentStatus::Processing, PaymentFlow::Processing},
        {"awaiting customer", PaymentStatus::AwaitingCustomer, PaymentFlow::TryAgain},
        {"awaiting clarification", PaymentStatus::AwaitingClarification, PaymentFlow::Clarification},
        {"decline", PaymentStatus::Decline, PaymentFlow::Decline},
        {"canceled", PaymentStatus::Canceled, PaymentFlow::Fail},
        {"awaiting capture", PaymentStatus::AwaitingCapture, PaymentFlow::Success},
        {"Awaiting 3DS Result", std::nullopt, std::nullopt},
        {"UNKNOWN", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ApiPayment api;
        api.status = row.text;
        const auto payment = mapper().transform(api);
        EXPECT_EQ(payment->serverStatusName, row.text);
        EXPECT_EQ(payment->status, row.status);
        EXPECT_EQ(payment->paymentFlow, row.flow);
        // The quotes and the colon make the search hit the key itself, not the serverStatusName
        // key, which is expected whether or not the status is known.
        const bool hasStatusKey = payment->json->find(R"("status":)") != std::string::npos;
        EXPECT_EQ(hasStatusKey, row.status.has_value()) << *payment->json;
        EXPECT_EQ(payment->json->find("paymentFlow") != std::string::npos, row.flow.has_value()) << *payment->json;
    }
}

// A few codes have a kind of their own. Any other code here, as well as an empty or absent one,
// falls back to Aps, so a method the mapper doesn't know is no error.
TEST(PaymentMapper, MethodCodeSelectsTheKind) {
    const std::vector<std::pair<std::optional<std::string>, PaymentMethodType>> rows{
        {"card", PaymentMethodType::Card},
        {"apple_pay_core", PaymentMethodType::ApplePay},
        {"google_pay_host", PaymentMethodType::GooglePay},
        {"qiwi", PaymentMethodType::Aps},
        {"", PaymentMethodType::Aps},
        {std::nullopt, PaymentMethodType::Aps},
    };
    for (const auto& [method, type] : rows) {
        ApiPayment api;
        api.method = method;
        EXPECT_EQ(mapper().transform(api)->paymentMethodType, type) << method.value_or("(absent)");
    }
}

// Each part of threeds2 is kept only if it has a url; an iframe with params alone is dropped. The
// return url comes from the payment's own acs_return_url object and is copied into the redirect
// part.
TEST(PaymentMapper, ThreeDSecure2PartsNeedAUrlAndTheRedirectTakesThePaymentsReturnUrl) {
    struct Row {
        std::string what;
        std::string payment;
        bool iframe;
        bool redirect;
        std::optional<std::string> returnUrl;
        std::size_t redirectParams;
    };
    const std::vector<Row> rows{
        {"iframe without url, no redirect", R"({"threeds2":{"iframe":{"params":{"a":"1"}}}})", false, false,
         std::nullopt, 0},
        {"redirect without params or return url", R"({"threeds2":{"redirect":{"url":"https://r"}}})", false, true,
         std::nullopt, 0},
        {"redirect with the payment's return url",
         R"({"threeds2":{"redirect":{"url":"https://r","params":{"creq":"x"}}},"acs_return_url":{"return_url":"r"}})",
         false, true, "r", 1},
        {"return url object without url", R"({"threeds2":{"redirect":{"url":"u"}},"acs_return_url":{}})", false,
         true, std::nullopt, 0},
        {"both parts", R"({"threeds2":{"iframe":{"url":"i"},"redirect":{"url":"r"}}})", true, true, std::nullopt, 0},
        {"empty threeds2 still gives a record", R"({"threeds2":{}})", false, false, std::nullopt, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto payment = map(row.payment);
        // The record exists in every row, even for "threeds2":{}, so callers have to test its
        // parts and not just the record.
        ASSERT_NE(payment->threeds2, nullptr);
        EXPECT_EQ(payment->threeds2->iframe != nullptr, row.iframe);
        ASSERT_EQ(payment->threeds2->redirect.has_value(), row.redirect);
        if (row.iframe) {
            // The one row with an iframe gives it no params, so this checks that a missing map
            // turns into an empty one here as well.
            EXPECT_EQ(payment->threeds2->iframe->params, Threeds2Iframe::Params{});
        }
        if (row.redirect) {
            EXPECT_EQ(payment->threeds2->redirect->returnUrl, row.returnUrl);
            ASSERT_TRUE(payment->threeds2->redirect->params.has_value()) << "a missing map becomes an empty one";
            EXPECT_EQ(payment->threeds2->redirect->params->size(), row.redirectParams);
        }
    }
    EXPECT_EQ(map(R"({"acs_return_url":{"return_url":"r"}})")->json, R"({"paymentMethodType":"APS","sum":0})")
        << "a return url without threeds2 is kept nowhere";
}

// Covers the difference between absent, empty and false. An empty complete_fields list stays a
// list, and a false cascading flag stays false, while the same flag left out gives no value.
TEST(PaymentMapper, NestedRecordsListsAndValidators) {
    const auto payment = map(
        R"({"account":{"number":"4242**4242"},"complete_fields":[],"cascading_with_redirect":false,"result_code":"x",)"
        R"("clarification_fields":[{"name":"a","validator":"AvsPostCode"},{"name":"b","validator":""},{"name":"c"}],)"
        R"("consent_data":[{"name":"n1"},{"list":["x","y"]}],"redirectInfoObject":{"method":"GET"}})");
    ASSERT_NE(payment->account, nullptr);
    // The input has no id for the account, so the domain record gets 0.
    EXPECT_EQ(payment->account->id, 0);
    EXPECT_EQ(payment->account->number, "4242**4242");
    ASSERT_TRUE(payment->completeFields.has_value());
    EXPECT_TRUE(payment->completeFields->empty());
    EXPECT_EQ(payment->cascadingWithRedirect, false);
    EXPECT_EQ(map("{}")->cascadingWithRedirect, std::nullopt);

    ASSERT_TRUE(payment->clarificationFields.has_value());
    const auto& fields = *payment->clarificationFields;
    ASSERT_EQ(fields.size(), 3u);
    // The name is kept as received, next to the validator looked up from it. An empty name is kept
    // but finds no validator, and an absent name leaves both unset.
    EXPECT_EQ(fields[0]->validatorName, "AvsPostCode");
    ASSERT_NE(fields[0]->validator, nullptr);
    EXPECT_EQ(fields[1]->validatorName, "");
    EXPECT_EQ(fields[1]->validator, nullptr);
    EXPECT_EQ(fields[2]->validatorName, std::nullopt);
    EXPECT_EQ(fields[2]->validator, nullptr);

    ASSERT_TRUE(payment->consentData.has_value());
    ASSERT_EQ(payment->consentData->size(), 2u);
    EXPECT_EQ((*payment->consentData)[0]->name, "n1");
    EXPECT_EQ((*payment->consentData)[1]->list, (std::vector<std::string>{"x", "y"}));
    ASSERT_NE(payment->redirectInfoObject, nullptr);
    EXPECT_EQ(payment->redirectInfoObject->url, std::nullopt);
    EXPECT_EQ(payment->redirectInfoObject->method, "GET");
    // The result code must not reach the JSON text. This payment has no status on purpose of the
    // search: a text such as "awaiting 3ds result" would contain the same word.
    EXPECT_EQ(payment->json->find("result"), std::string::npos);
}

// Sets nearly every input key and compares the entire text, so key names, order and omissions are
// all fixed at once. The order is that of the domain record: status is first in the input, but id
// is first in the output.
TEST(PaymentMapper, JsonTextIsTheDomainSerialFormOfEveryPresentField) {
    const auto payment = map(
        R"({"status":"awaiting 3ds result","purchase":"pu","id":"id_1","date":"2022-05-17T12:26:27+0000",)"
        R"("method":"card","method_name":"Card payments","description":"d","account":{"number":"555555******4444",)"
        R"("type":"mastercard","card_holder":"TEST HOLDER","expiry_month":"03","expiry_year":"2026"},"sum":1031,)"
        R"("acs":{"pa_req":"P","acs_url":"https://acs.test","md":"M","TermUrl":"https://term.test"},)"
        R"("threeds2":{"iframe":{"url":"https://i.test","params":{"b":"2","a":"1"}},"redirect":{"url":"https://r.test"}},)"
        R"("type":"purchase","token":"tok","clarification_fields":[{"name":"avs","validator":"AvsPostCode",)"
        R"("default_label":"L"}],"complete_fields":[{"name":"n","default_label":"dl","value":"v"}],"currency":"USD",)"
        R"("cascading_with_redirect":false,"project_name":"pn","redirectInfo":"ri","consent_data":[{"name":"c",)"
        R"("list":["a"]}],"redirectInfoObject":{"url":"u","method":"POST"},"result_code":"rc","recurring_id":42,)"
        R"("payment_message":"pm","acs_return_url":{"return_url":"https://ret.test"},"sum_real":{"amount":1}})");
    // The known status appears twice, raw as serverStatusName and as AWAITING_3DS_RESULT, and also
    // yields the paymentFlow at the end. The return url has moved into the redirect, whose missing
    // params are written as {}. The iframe's params keep their input order, b before a. The keys
    // result_code and sum_real have no counterpart, and a clarification field writes its
    // validator's name only.
    EXPECT_EQ(payment->json,
              R"({"id":"id_1","serverStatusName":"awaiting 3ds result","status":"AWAITING_3DS_RESULT","purchase":"pu",)"
              R"("date":"2022-05-17T12:26:27+0000","method":"card","paymentMethodType":"CARD",)"
              R"("methodName":"Card payments","description":"d","account":{"id":0,"number":"555555******4444",)"
              R"("type":"mastercard","cardHolder":"TEST HOLDER","expiryMonth":"03","expiryYear":"2026"},"sum":1031,)"
              R"("acs":{"paReq":"P","acsUrl":"https://acs.test","md":"M","termUrl":"https://term.test"},)"
              R"("threeds2":{"iframe":{"url":"https://i.test","params":{"b":"2","a":"1"}},)"
              R"("redirect":{"url":"https://r.test","params":{},"returnUrl":"https://ret.test"}},)"
              R"("type":"purchase","token":"tok","clarificationFields":[{"name":"avs","validatorName":"AvsPostCode",)"
              R"("defaultLabel":"L"}],"completeFields":[{"name":"n","defaultLabel":"dl","value":"v"}],)"
              R"("currency":"USD","cascadingWithRedirect":false,"projectName":"pn","recurringId":42,)"
              R"("redirectInfo":"ri","consentData":[{"name":"c","list":["a"]}],)"
              R"("redirectInfoObject":{"url":"u","method":"POST"},"paymentMassage":"pm","paymentFlow":"D3S"})");
    EXPECT_EQ(payment->id, "id_1");
    EXPECT_EQ(payment->recurringId, 42);
    // The member and its JSON key are both spelled paymentMassage, while the server key is
    // payment_message. Correcting one spelling alone would break the expected text above.
    EXPECT_EQ(payment->paymentMassage, "pm");
    ASSERT_NE(payment->acs, nullptr);
    EXPECT_EQ(payment->acs->termUrl, "https://term.test");
}

// Uses complete mock answers, where the payment sits inside a status response, to show that
// realistic data passes through decoding and mapping together.
TEST(PaymentMapper, MockStatusAnswersMapWithTheir3DSecureData) {
    const Json json;
    const auto answer = json.decodeFromString<ApiStatusResponse>(mock::response::CardPaymentStatusAwaiting3dsResultCascading);
    // Both conditions are needed before the double dereference below: the answer may decode well
    // and still have no payment.
    ASSERT_TRUE(answer.ok() && answer->payment);
    const auto payment = mapper().transform(*answer->payment);
    EXPECT_EQ(payment->paymentFlow, PaymentFlow::D3S);
    EXPECT_EQ(payment->cascadingWithRedirect, true);
    ASSERT_NE(payment->acs, nullptr);
    EXPECT_TRUE(payment->acs->hasPageData());
    EXPECT_EQ(payment->account->expiryMonth, "03");

    const auto clarification = json.decodeFromString<ApiStatusResponse>(mock::response::CardPaymentStatusAwaitingClarification);
    ASSERT_TRUE(clarification.ok() && clarification->payment);
    const auto asked = mapper().transform(*clarification->payment);
    EXPECT_EQ(asked->paymentFlow, PaymentFlow::Clarification);
    ASSERT_TRUE(asked->clarificationFields.has_value());
    EXPECT_EQ(asked->clarificationFields->size(), 2u);
}

// Collects the debug lines written while it lives.
struct DebugLines {
    // The old level is saved in the initializer list, before the body lowers it to Debug;
    // otherwise the destructor would put back the wrong one.
    DebugLines() : previous(Log::minLevel()) {
        Log::setMinLevel(LogLevel::Debug);
        // The sink holds a pointer to this object, so the object must stay where it is and not be
        // copied while the sink is installed. Each line is copied into a string because a view
        // needn't outlive the call.
        Log::setSink([this](LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink is replaced first, so nothing can write to the lines once they are destroyed. The
    // level is restored, but an earlier sink is not, so only one of these should live at a time.
    ~DebugLines() {
        Log::setSink({});
        Log::setMinLevel(previous);
    }
    LogLevel previous;
    std::vector<std::string> lines;
};

TEST(PaymentMapper, AnUnknownStatusTextIsLoggedAndKnownOnesAreNot) {
    DebugLines log;
    ApiPayment api;
    api.status = "awaiting something new";
    // Set only so that the test can show that the log line doesn't include the token.
    api.token = "tok-secret";
    mapper().transform(api);
    // Exactly one line is expected, and the assertion must stop the test if there is none, since
    // the next checks index into the list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"awaiting something new\""), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find("tok-secret"), std::string::npos);

    // A known status and then an absent one must add nothing. The list isn't cleared in between,
    // so the final count is still the 1 from the unknown text.
    api.status = "success";
    mapper().transform(api);
    api.status.reset();
    mapper().transform(api);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace tazu::core
