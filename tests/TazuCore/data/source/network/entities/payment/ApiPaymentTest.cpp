/*
 * Checks how the payment object is read, refused, compared and printed. Reading and refusing run
 * through expectReads, which decodes each row and compares either the rewritten JSON or a piece of
 * the error message. The last test decodes two payments itself, because equality, hash and text
 * form need the records rather than their JSON.
 */
#include "TazuCore/data/source/network/entities/payment/ApiPayment.h"

#include <gtest/gtest.h>

#include <string>

#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/data/source/network/entities/WireReads.h"

namespace tazu::core {
namespace {

using test::WireRead;

TEST(ApiPayment, ReadsTheProvidersPaymentObject) {
    // A bare number is accepted where a text is declared: id 5 becomes "5", and expiry_month 4
    // becomes "4" without the leading zero seen in "02". Key names are case-sensitive, so of the
    // three TermUrl spellings only the value "b" survives. The params map keeps arrival order, b
    // before a. The account id may exceed 32 bits, 4294967296 being 2^32. Null on an optional key
    // equals absence, but false, {} and [] are written back.
    test::expectReads<ApiPayment>({
        {"empty object", "{}", "{}"},
        {"every key in order",
         R"({"status":"success","purchase":"pu","id":"i","date":"d","method":"card","method_name":"Card",)"
         R"("description":"de","account":{"id":1},"sum":5,"acs":{"md":"m"},"threeds2":{},"type":"purchase",)"
         R"("token":"t","clarification_fields":[],"complete_fields":[],"currency":"USD",)"
         R"("cascading_with_redirect":true,"project_name":"pn","redirectInfo":"x","consent_data":[],)"
         R"("redirectInfoObject":{},"result_code":"rc","recurring_id":7,"payment_message":"pm",)"
         R"("acs_return_url":{"return_url":"r"}})",
         R"({"status":"success","purchase":"pu","id":"i","date":"d","method":"card","method_name":"Card",)"
         R"("description":"de","account":{"id":1},"sum":5,"acs":{"md":"m"},"threeds2":{},"type":"purchase",)"
         R"("token":"t","clarification_fields":[],"complete_fields":[],"currency":"USD",)"
         R"("cascading_with_redirect":true,"project_name":"pn","redirectInfo":"x","consent_data":[],)"
         R"("redirectInfoObject":{},"result_code":"rc","recurring_id":7,"payment_message":"pm",)"
         R"("acs_return_url":{"return_url":"r"}})"},
        {"keys in any order", R"({"sum":1,"status":"s"})", R"({"status":"s","sum":1})"},
        {"acs keys marked required may be missing", R"({"acs":{}})", R"({"acs":{}})"},
        {"TermUrl matches only so spelled", R"({"acs":{"termurl":"a","TermUrl":"b","termUrl":"c"}})",
         R"({"acs":{"TermUrl":"b"}})"},
        {"consent block with a name only", R"({"consent_data":[{"name":"a"}]})", R"({"consent_data":[{"name":"a"}]})"},
        {"redirect object without method", R"({"redirectInfoObject":{"url":"u"}})",
         R"({"redirectInfoObject":{"url":"u"}})"},
        {"both redirect keys independently", R"({"redirectInfo":"x","redirectInfoObject":{"url":"u","method":"GET"}})",
         R"({"redirectInfo":"x","redirectInfoObject":{"url":"u","method":"GET"}})"},
        {"threeds2 parts with and without params",
         R"({"threeds2":{"iframe":{"url":"i","params":{}},"redirect":{"params":{"b":"1","a":"2"}}}})",
         R"({"threeds2":{"iframe":{"url":"i","params":{}},"redirect":{"params":{"b":"1","a":"2"}}}})"},
        {"undeclared keys skipped", R"({"sum_real":{"amount":1000,"currency":"RUB"},"x":[{"y":[]}],"id":"i"})",
         R"({"id":"i"})"},
        {"cascading flag false is kept", R"({"cascading_with_redirect":false})",
         R"({"cascading_with_redirect":false})"},
        {"bare number as a text", R"({"id":5})", R"({"id":"5"})"},
        {"complete field as an empty object", R"({"complete_fields":[{}]})", R"({"complete_fields":[{}]})"},
        {"clarification field with only its name and an empty validator",
         R"({"clarification_fields":[{"name":"n","validator":""}]})",
         R"({"clarification_fields":[{"name":"n","validator":""}]})"},
        {"account id beyond 32 bits and expiry texts", R"({"account":{"id":4294967296,"expiry_month":"02"}})",
         R"({"account":{"id":4294967296,"expiry_month":"02"}})"},
        {"expiry month sent as a number", R"({"account":{"expiry_month":4}})",
         R"({"account":{"expiry_month":"4"}})"},
        {"nulls read as absent", R"({"status":null,"acs":null,"clarification_fields":null})", "{}"},
    });
}

TEST(ApiPayment, WrongKindsMakeTheWholePaymentUnreadable) {
    // Null is tolerated for a whole optional key but not as a list element or a params value,
    // where it fails the read. Nor is the number 1 taken for a boolean, although numbers do pass
    // as texts. 2147483648 is one above the signed 32-bit maximum of 2147483647, so recurring_id
    // refuses it while the account id takes larger values.
    test::expectReads<ApiPayment>({
        {"clarification field without name", R"({"clarification_fields":[{"validator":"Email"}]})", "",
         "missing required key"},
        {"clarification field with null name", R"({"clarification_fields":[{"name":null}]})", "", "key 'name'"},
        {"null list element", R"({"complete_fields":[null]})", "", "found null"},
        {"null in a consent list", R"({"consent_data":[{"list":["a",null]}]})", "", "found null"},
        {"null form value", R"({"threeds2":{"iframe":{"url":"u","params":{"a":null}}}})", "", "found null"},
        {"object inside params", R"({"threeds2":{"redirect":{"params":{"a":{}}}}})", "", "expected a text"},
        {"text sum", R"({"sum":"ten"})", "", "key 'sum'"},
        {"recurring id beyond 32 bits", R"({"recurring_id":2147483648})", "", "32-bit"},
        {"non-boolean cascading flag", R"({"cascading_with_redirect":1})", "", "expected a boolean"},
        {"account id not a number", R"({"account":{"id":"x"}})", "", "key 'id'"},
        {"expiry as an object", R"({"account":{"expiry_year":{}}})", "", "key 'expiry_year'"},
        {"array for a text", R"({"status":[]})", "", "key 'status'"},
    });
}

TEST(ApiPayment, ValueEqualityCoversNestedRecordsAndTextFormHidesCardData) {
    const Json json;
    const auto a = json.decodeFromString<ApiPayment>(
        R"({"id":"i","token":"tok-123","account":{"number":"4111**1111","card_holder":"JOHN DOE","expiry_year":"2030"},)"
        R"("acs":{"pa_req":"PAREQ","md":"MD","TermUrl":"https://t/?sid=S"}})");
    // The same payment with its keys shuffled at both levels, plus sum_real, which is undeclared
    // and so must not affect equality or hash.
    const auto b = json.decodeFromString<ApiPayment>(
        R"({"acs":{"TermUrl":"https://t/?sid=S","md":"MD","pa_req":"PAREQ"},"token":"tok-123","id":"i",)"
        R"("account":{"expiry_year":"2030","card_holder":"JOHN DOE","number":"4111**1111"},"sum_real":{}})");
    // Both results are dereferenced below, so a failed read has to end the test here.
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->hashCode(), b->hashCode());
    // The copy changes only inside the nested account. No type was sent, so absent against "visa"
    // has to be enough to break equality. If the copy shared its account with the original, both
    // would change and the comparison would fail.
    ApiPayment c = *a;
    c.account->type = "visa";
    EXPECT_NE(*a, c);

    const std::string text = a->toString();
    // Here status is part of the record's own text form, unlike in the init answer, and prints
    // null because the JSON gave none. The payment id stays readable.
    EXPECT_EQ(text.rfind("ApiPayment(status=null, purchase=null, id=i,", 0), 0u) << text;
    // "sid=S" sits in the query of TermUrl, so that address must be hidden as well as the card
    // data. The search is case-sensitive: "MD" is the value sent, and a lowercase md label would
    // not match it.
    for (const char* secret : {"tok-123", "4111", "JOHN", "2030", "PAREQ", "MD", "sid=S"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
}

}  // namespace
}  // namespace tazu::core
