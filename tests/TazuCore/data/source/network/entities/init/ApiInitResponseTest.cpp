/*
 * Reads init answers from JSON and checks them by writing the record back, so a row shows both
 * what was understood and what was dropped. Rows for failing reads leave the rewritten text empty
 * and give a piece of the error message instead. The last test skips the row helper and decodes
 * two answers itself to compare equality, hash and masked text.
 */
#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"

#include <gtest/gtest.h>

#include <string>

#include "TazuCore/data/source/network/entities/init/translation/ApiLinkMessage.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/data/source/network/entities/WireReads.h"

namespace tazu::core {
namespace {

// Undeclared keys disappear at any depth: the saved card row loses operation_type at its own
// level, email and recurring_enable inside additional, and holder inside card, while the declared
// keys around them stay.
TEST(ApiInitResponse, ReadsTheInitAnswer) {
    // Record keys are written in declaration order whatever order the answer used, but maps keep
    // arrival order, so method "9" stays ahead of "1". Scalars sent as text are converted where
    // they fit: wallet_mode_ask "1" is written back as the number 1 and vat_info "true" as the
    // boolean true. Null and missing both vanish, whereas [] and {} survive as empty values. The
    // escaped slash is only a JSON spelling, so 03\/26 comes back as 03/26.
    test::expectReads<ApiInitResponse>({
        {"empty answer", "{}", "{}"},
        {"null sid reads like a missing one", R"({"sid":null})", "{}"},
        {"keys written back in declaration order, base keys first",
         R"({"secureLogos":{"pci":"https://l/pci.png"},"payment":{},"savedAccounts":[],"translations":{"a":"b"},)"
         R"("paymentMethods":{},"cardTypes":{"visa":"Visa"},"sid":"S","errors":[],"status":"success"})",
         R"({"status":"success","errors":[],"sid":"S","cardTypes":{"visa":"Visa"},"paymentMethods":{},)"
         R"("translations":{"a":"b"},"savedAccounts":[],"payment":{},"secureLogos":{"pci":"https://l/pci.png"}})"},
        {"methods keep the answer's order and drop undeclared keys",
         R"({"paymentMethods":{"9":{"code":"b","id":9},"1":{"code":"a","card_types":[{"code":"visa","luhn":true}]}}})",
         R"({"paymentMethods":{"9":{"code":"b"},"1":{"code":"a","card_types":[{"code":"visa"}]}}})"},
        {"method entry as an empty object", R"({"paymentMethods":{"1":{}}})", R"({"paymentMethods":{"1":{}}})"},
        {"every method key",
         R"({"paymentMethods":{"1":{"wallet_mode_ask":"1","wallet_save_mode":2,"code":"c","name":"n","family":"f",)"
         R"("translations":{"t":"v"},"vat_info":"true","payment_url":"u","icons":{"default":"i"},)"
         R"("card_types":[{"code":"visa","regExp":"^4","minLength":13,"maxLength":19}],)"
         R"("banks":[{"id":3,"name":"b","logo":"l","nativeName":"nb"}],)"
         R"("customer_fields":[{"name":"email","required":true,"hidden":false,"tokenize":false,"verify":true,)"
         R"("type":"email","hint":"h","label":"l","placeholder":"p","validator":"Email",)"
         R"("options":[{"name":"o","value":"v"}]}]}}})",
         R"({"paymentMethods":{"1":{"wallet_mode_ask":1,"wallet_save_mode":2,"code":"c","name":"n","family":"f",)"
         R"("translations":{"t":"v"},"vat_info":true,"payment_url":"u","icons":{"default":"i"},)"
         R"("card_types":[{"code":"visa","regExp":"^4","minLength":13,"maxLength":19}],)"
         R"("banks":[{"id":3,"name":"b","logo":"l","nativeName":"nb"}],)"
         R"("customer_fields":[{"name":"email","required":true,"hidden":false,"tokenize":false,"verify":true,)"
         R"("type":"email","hint":"h","label":"l","placeholder":"p","validator":"Email",)"
         R"("options":[{"name":"o","value":"v"}]}]}}})"},
        {"customer field with only a name", R"({"paymentMethods":{"1":{"customer_fields":[{"name":"n"}]}}})",
         R"({"paymentMethods":{"1":{"customer_fields":[{"name":"n"}]}}})"},
        {"empty card types stay a list, null icons absent", R"({"paymentMethods":{"1":{"card_types":[],"icons":null}}})",
         R"({"paymentMethods":{"1":{"card_types":[]}}})"},
        {"saved card with the provider's extra keys and an escaped slash",
         R"({"savedAccounts":[{"id":100501,"number":"5555**4444","operation_type":"purchase",)"
         R"("additional":{"email":"","recurring_enable":false,"card":{"holder":"H","expiry":"03\/26","type":"mastercard"}}}]})",
         R"({"savedAccounts":[{"id":100501,"number":"5555**4444",)"
         R"("additional":{"card":{"expiry":"03/26","type":"mastercard"}}}]})"},
        {"link message kept as text", R"({"translations":{"agree":"{\"message\":\"m\",\"links\":[]}"}})",
         R"({"translations":{"agree":"{\"message\":\"m\",\"links\":[]}"}})"},
    });
}

TEST(ApiInitResponse, AnswersThatFailAsAWhole) {
    // One bad value fails the entire answer, so a single customer field without a name loses all
    // the payment methods with it. Conversion from text has limits: wallet_mode_ask accepts "1" in
    // the test above but not "yes" here. The array rows show that the reader itself does not take
    // [] for an empty object, which is why the rewriting done before it matters.
    test::expectReads<ApiInitResponse>({
        {"customer field without name", R"({"paymentMethods":{"1":{"customer_fields":[{"name":"a"},{"label":"b"}]}}})",
         "", "missing required key"},
        {"customer field with null name", R"({"paymentMethods":{"1":{"customer_fields":[{"name":null}]}}})", "",
         "key 'name'"},
        // The network client rewrites only the exact texts "translations":[] and "cardTypes":[].
        {"translations as an array", R"({"translations":[]})", "", "expected an object, found an array"},
        {"card types as an array", R"({"cardTypes":[]})", "", "expected an object"},
        {"methods as an array", R"({"paymentMethods":[]})", "", "expected an object"},
        {"logos as an array", R"({"secureLogos":[]})", "", "expected an object"},
        {"object as a translation value", R"({"translations":{"a":{"message":"m"}}})", "", "expected a text"},
        {"object as a method translation", R"({"paymentMethods":{"1":{"translations":{"a":[]}}}})", "",
         "expected a text"},
        {"wallet mode as an object", R"({"paymentMethods":{"1":{"wallet_mode_ask":{}}}})", "", "wallet_mode_ask"},
        {"wallet mode as a word", R"({"paymentMethods":{"1":{"wallet_mode_ask":"yes"}}})", "", "wallet_mode_ask"},
        {"icons as an array", R"({"paymentMethods":{"1":{"icons":[]}}})", "", "key 'icons'"},
        {"saved account id as a word", R"({"savedAccounts":[{"id":"abc"}]})", "", "key 'id'"},
    });
}

TEST(ApiLinkMessage, ReadsMessageAndLinks) {
    // The same shape appears above as escaped text inside a translation, where the init answer
    // leaves it undecoded. Neither key is required, and missing links stay distinct from an empty
    // list.
    test::expectReads<ApiLinkMessage>({
        {"message and one link",
         R"({"message":"I agree to the terms","links":[{"url":"https://t","message_link":"terms"}]})",
         R"({"message":"I agree to the terms","links":[{"url":"https://t","message_link":"terms"}]})"},
        {"without links", R"({"message":"m"})", R"({"message":"m"})"},
        {"empty links stay a list", R"({"links":[]})", R"({"links":[]})"},
        {"other keys skipped", R"({"title":"x","message":"m"})", R"({"message":"m"})"},
    });
}

TEST(ApiInitResponse, TextFormStartsWithTheSessionMaskedAndEqualityIgnoresTheStatus) {
    const Json json;
    // The two answers differ in status, in errors and in the key order inside the saved account;
    // everything else matches.
    const auto a = json.decodeFromString<ApiInitResponse>(
        R"({"status":"success","sid":"SESSION-1","savedAccounts":[{"token":"TOKEN-1","number":"5555**4444"}]})");
    const auto b = json.decodeFromString<ApiInitResponse>(
        R"({"status":"error","errors":["x"],"sid":"SESSION-1","savedAccounts":[{"number":"5555**4444","token":"TOKEN-1"}]})");
    // Ends the test here if either read failed, because the lines below dereference both results.
    ASSERT_TRUE(a.ok() && b.ok());
    // Equality and hash leave out status and errors, so two equal answers may still report
    // different outcomes.
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->hashCode(), b->hashCode());
    const std::string text = a->toString();
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    EXPECT_EQ(text.rfind("ApiInitResponse(sid=***, cardTypes=null", 0), 0u) << text;
    // "5555" is just the beginning of the card number, so a partly masked number would be caught
    // too.
    for (const char* secret : {"SESSION-1", "TOKEN-1", "5555"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
}

}  // namespace
}  // namespace tazu::core
