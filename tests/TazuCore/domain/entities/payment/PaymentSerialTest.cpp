/*
 * Checks the JSON text of a payment and of the records nested in it. A domain object becomes a
 * serial form through from, the serial form is encoded to text, and reading goes back the same way
 * through toPayment or toAccount. Whole texts are compared, so key order, left-out absent values
 * and written defaults are all fixed by these tests.
 */
#include "TazuCore/domain/entities/payment/PaymentSerial.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrlSerial.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/domain/entities/customer/LambdaValidator.h"

namespace tazu::core {
namespace {

// Decodes the text as Serial and encodes the result at once, so the returned text shows what the
// read filled in, dropped or reordered. A failed read gives nullopt, which lets a row expect
// failure.
template <typename Serial>
std::optional<std::string> readAndWriteBack(std::string_view text) {
    const Json json;
    const auto read = json.decodeFromString<Serial>(text);
    if (!read) return std::nullopt;
    return json.encodeToString(*read);
}

TEST(PaymentSerial, ReadingFillsDerivedDefaultsOnceTheWholeObjectIsRead) {
    struct Row {
        std::string input;
        std::string writtenBack;
    };
    // Absent values are left out, but paymentMethodType and sum are written even for {}. The third
    // row puts paymentFlow before status and must keep SUCCESS; deriving the flow as soon as the
    // status is read would replace it with TRY_AGAIN. In the last row the quoted "12" is read as
    // the number 12 and the unknown key is dropped.
    const std::vector<Row> rows{
        {"{}", R"({"paymentMethodType":"APS","sum":0})"},
        {R"({"status":"AWAITING_CUSTOMER"})", R"({"status":"AWAITING_CUSTOMER","paymentMethodType":"APS","sum":0,"paymentFlow":"TRY_AGAIN"})"},
        {R"({"paymentFlow":"SUCCESS","status":"AWAITING_CUSTOMER"})",
         R"({"status":"AWAITING_CUSTOMER","paymentMethodType":"APS","sum":0,"paymentFlow":"SUCCESS"})"},
        {R"({"paymentMethodType":"GOOGLE_PAY","method":"card"})", R"({"method":"card","paymentMethodType":"GOOGLE_PAY","sum":0})"},
        {R"({"method":"card"})", R"({"method":"card","paymentMethodType":"CARD","sum":0})"},
        {R"({"sum":"12","json":"{}","unknown":1})", R"({"paymentMethodType":"APS","sum":12,"json":"{}"})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(readAndWriteBack<PaymentSerial>(row.input), row.writtenBack) << row.input;
    }
    EXPECT_EQ(readAndWriteBack<PaymentSerial>(R"({"status":"awaiting customer"})"), std::nullopt)
        << "the serial form holds entry names, not provider texts";
    // Leaving the key out lets the type be derived, but an explicit null makes the whole read
    // fail.
    EXPECT_EQ(readAndWriteBack<PaymentSerial>(R"({"paymentMethodType":null})"), std::nullopt);
}

TEST(PaymentSerial, ReadBackGivesThePaymentItWasWrittenFrom) {
    PaymentFields fields;
    fields.id = "p";
    fields.status = PaymentStatus::Success;
    fields.method = "apple_pay_core";
    fields.sum = 5;
    fields.account = std::make_shared<const Account>(9, "4242");
    fields.acs = std::make_shared<const Acs>("pa", "url", "md", "term");
    fields.threeds2 = std::make_shared<const Threeds2>(std::make_shared<const Threeds2Iframe>("i"),
                                                       Threeds2Redirect("r", Threeds2Redirect::Params{{"k", "v"}}, "back"));
    // The validator wraps a lambda and has no text form. It is set here to show that only its name
    // reaches the JSON.
    fields.clarificationFields = Payment::ClarificationFields{std::make_shared<const ClarificationField>(
        "zip", "AvsPostCode", std::make_shared<const testing::LambdaValidator>([](std::string_view) { return true; }),
        "Label")};
    // A complete field without values is still an element of the list and is written as {}.
    fields.completeFields = Payment::CompleteFields{std::make_shared<CompleteField>()};
    fields.consentData = Payment::ConsentDataList{std::make_shared<const ConsentData>("n", std::nullopt, std::nullopt)};
    fields.redirectInfoObject = std::make_shared<const RedirectInfo>("u", "GET");
    Payment payment(fields);
    // The earlier JSON is carried along as a plain string, so it appears in the output with
    // escaped quotes and not as a nested object.
    payment.json = R"({"old":true})";

    const Json json;
    const std::string text = json.encodeToString(PaymentSerial::from(payment));
    // The fields set neither the method type nor the flow. APPLE_PAY follows from "apple_pay_core"
    // and the flow SUCCESS from the status, both filled in when the Payment was built.
    EXPECT_EQ(text,
              R"({"id":"p","status":"SUCCESS","method":"apple_pay_core","paymentMethodType":"APPLE_PAY",)"
              R"("account":{"id":9,"number":"4242"},"sum":5,"acs":{"paReq":"pa","acsUrl":"url","md":"md","termUrl":"term"},)"
              R"("threeds2":{"iframe":{"url":"i","params":{}},"redirect":{"url":"r","params":{"k":"v"},"returnUrl":"back"}},)"
              R"("clarificationFields":[{"name":"zip","validatorName":"AvsPostCode","defaultLabel":"Label"}],)"
              R"("completeFields":[{}],"consentData":[{"name":"n"}],"redirectInfoObject":{"url":"u","method":"GET"},)"
              R"("paymentFlow":"SUCCESS","json":"{\"old\":true}"})");

    const auto read = json.decodeFromString<PaymentSerial>(text);
    // The result is dereferenced next, so a failed read has to end the test here.
    ASSERT_TRUE(read.ok()) << read.error().message;
    const auto back = read->toPayment();
    EXPECT_EQ(back->json, R"({"old":true})");
    EXPECT_EQ(back->paymentMethodType, PaymentMethodType::ApplePay);
    EXPECT_EQ(back->account->id, 9);
    // The redirect was rebuilt from text, so this equality holds by content. The iframe is held by
    // pointer and is checked through its url instead.
    EXPECT_EQ(back->threeds2->redirect, payment.threeds2->redirect);
    EXPECT_EQ(back->threeds2->iframe->url, "i");
    EXPECT_EQ((*back->clarificationFields)[0]->validator, nullptr) << "a validator is never part of the text";
    EXPECT_EQ((*back->clarificationFields)[0]->validatorName, "AvsPostCode");
    // Writing the payment once more must give the same text, which also covers the fields not
    // compared one by one above.
    EXPECT_EQ(json.encodeToString(PaymentSerial::from(*back)), text);
}

TEST(DomainSerialForms, NestedRecordsReadAndWriteByTheirOwnRules) {
    struct Row {
        std::string what;
        // A plain function pointer, so each row can name readAndWriteBack for another serial type
        // and one table serves them all.
        std::optional<std::string> (*readBack)(std::string_view);
        std::string input;
        std::optional<std::string> writtenBack;  // absent: the read fails
    };
    // Reading fails without url for an iframe or redirect, and without name for a clarification
    // field. Missing params and a missing account id are filled in and written as {} and 0. The
    // output has its own key order: consent data read as list, name is written as name, list.
    const std::vector<Row> rows{
        {"account from {}", readAndWriteBack<AccountSerial>, "{}", R"({"id":0})"},
        {"account with an extra key", readAndWriteBack<AccountSerial>, R"({"number":"n","x":1})",
         R"({"id":0,"number":"n"})"},
        {"acs from {}", readAndWriteBack<AcsSerial>, "{}", "{}"},
        {"acs return url", readAndWriteBack<AcsReturnUrlSerial>, R"({"returnUrl":"r"})", R"({"returnUrl":"r"})"},
        {"iframe without url", readAndWriteBack<Threeds2IframeSerial>, R"({"params":{}})", std::nullopt},
        {"iframe with only url", readAndWriteBack<Threeds2IframeSerial>, R"({"url":"u"})",
         R"({"url":"u","params":{}})"},
        {"redirect without url", readAndWriteBack<Threeds2RedirectSerial>, R"({"returnUrl":"r"})", std::nullopt},
        {"redirect with only url", readAndWriteBack<Threeds2RedirectSerial>, R"({"url":"u"})",
         R"({"url":"u","params":{}})"},
        {"threeds2 from {}", readAndWriteBack<Threeds2Serial>, "{}", "{}"},
        {"clarification field without name", readAndWriteBack<ClarificationFieldSerial>,
         R"({"validatorName":"Email"})", std::nullopt},
        {"clarification field with only a name", readAndWriteBack<ClarificationFieldSerial>, R"({"name":"n"})",
         R"({"name":"n"})"},
        {"complete field from {}", readAndWriteBack<CompleteFieldSerial>, "{}", "{}"},
        {"consent data without message", readAndWriteBack<ConsentDataSerial>, R"({"list":["a"],"name":"n"})",
         R"({"name":"n","list":["a"]})"},
        {"redirect info writes url first", readAndWriteBack<RedirectInfoSerial>, R"({"method":"GET","url":"u"})",
         R"({"url":"u","method":"GET"})"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.readBack(row.input), row.writtenBack) << row.what;
}

TEST(DomainSerialForms, AccountWritesIdAlwaysAndTextsWhenPresent) {
    // The id 0 equals the default and is written all the same.
    EXPECT_EQ(Json().encodeToString(AccountSerial::from(Account(0, "4242"))), R"({"id":0,"number":"4242"})");
    // A serial form made in code, without any reading, must hold the same defaults as one read
    // from {}.
    const auto account = AccountSerial{}.toAccount();
    EXPECT_EQ(account->id, 0);
    EXPECT_EQ(account->number, std::nullopt);
}

}  // namespace
}  // namespace tazu::core
