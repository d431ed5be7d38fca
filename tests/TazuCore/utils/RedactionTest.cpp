#include "TazuCore/utils/Redaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core::redaction {
namespace {

struct RedactionRow {
    std::string input;
    std::string expected;
};

void expectRows(const std::vector<RedactionRow>& rows, std::string (*mask)(std::string_view)) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(mask(row.input), row.expected);
    }
}

TEST(Redaction, SecretKeysMatchWhateverTheirSpelling) {
    for (const char* key : {"pan", "PAN", "cvv", "cvc2", "security_code", "month", "year", "expiry", "expiry_month",
                            "expiryYear", "expiry_date", "card_holder", "cardHolder", "card-holder", "holder",
                            "card_number", "sid", "SID", "session_id", "sessionId", "token", "account_token",
                            "accountToken", "access_token", "refresh_token", "signature", "pa_req", "PaReq", "paReq",
                            "PaRes", "md", "MD", "creq", "cres", "password", "Authorization", "Proxy-Authorization",
                            "Cookie", "Set-Cookie"}) {
        EXPECT_TRUE(isSecretKey(key)) << key;
    }
    for (const char* key : {"payment_id", "number", "tokens", "signature_version", "project_id", "mdx", "", "status"}) {
        EXPECT_FALSE(isSecretKey(key)) << key;
    }
}

TEST(Redaction, MasksSecretValuesInJsonBodies) {
    expectRows(
        {
            // The shape of a pay body: nested card object, sid appended last.
            {R"({"payment_id":"p1","card":{"cvv":"123","pan":"4111111111111111","year":2030,"month":4,)"
             R"("card_holder":"JOHN DOE","save":true},"sid":"abc"})",
             R"({"payment_id":"p1","card":{"cvv":"***","pan":"***","year":***,"month":***,)"
             R"("card_holder":"***","save":true},"sid":"***"})"},
            // Blanks around the colon, and a value that is an object or an array.
            {R"({ "token" : { "data": "x" }, "signature" :["a","b"], "x": 1 })",
             R"({ "token" : "***", "signature" :"***", "x": 1 })"},
            // Escaped quotes inside a secret value.
            {R"({"card_holder":"O\"Brien","id":5})", R"({"card_holder":"***","id":5})"},
            // Bare keys and bare values, as the lenient reader accepts them; single quotes too.
            {R"({pan: 4111111111111111, cvv:123, ok: yes})", R"({pan: ***, cvv:***, ok: yes})"},
            {"{sid: abc, pan:4111 , ok: 1}", "{sid: ***, pan:*** , ok: 1}"},
            {R"({'pan':'4111 1111','cvv':'1\'23','id':'7'})", R"({'pan':'***','cvv':'***','id':'7'})"},
            // Whole objects and lists under a secret key, whatever the spelling of the key.
            {R"({"expiry":{"month":"01","year":"30"},"Account_Token":["a","b"],"id":7})",
             R"({"expiry":"***","Account_Token":"***","id":7})"},
            // A secret written as free text inside a value.
            {R"({"note":"pan: 4111","status":"success","errors":[]})",
             R"({"note":"pan: ***","status":"success","errors":[]})"},
            // null is left as it is: it hides nothing.
            {R"({"sid":null,"token":""})", R"({"sid":null,"token":"***"})"},
            // Truncated bodies are masked to their end.
            {R"({"pan":"41111111)", R"({"pan":"***")"},
            {R"({"card":{"pan":4111111111)", R"({"card":{"pan":***)"},
            {R"({"token":{"a":{"b":"c")", R"({"token":"***")"},
            // JSON written inside a JSON string keeps its escaping.
            {R"({"json":"{\"token\":\"abc\",\"id\":\"7\"}"})", R"({"json":"{\"token\":\"***\",\"id\":\"7\"}"})"},
            {R"({"json":"{\"pan\":\"41\\\"11\",\"id\":1}"})", R"({"json":"{\"pan\":\"***\",\"id\":1}"})"},
            // 3-D Secure data.
            {R"({"acs":{"pa_req":"eJx","acs_url":"https://bank","md":"m-1","TermUrl":"https://t"}})",
             R"({"acs":{"pa_req":"***","acs_url":"https://bank","md":"***","TermUrl":"https://t"}})"},
            // Words that only contain a secret key, and secret words that are not keys.
            {R"({"signature_version":"2","mdx":"1","tokens":["a"],"status":"pan"})",
             R"({"signature_version":"2","mdx":"1","tokens":["a"],"status":"pan"})"},
            // A session id in a URL inside a value.
            {R"({"return_url":"https://shop/back?sid=s-1&x=2"})", R"({"return_url":"https://shop/back?sid=***&x=2"})"},
            {"", ""},
        },
        maskBody);
}

TEST(Redaction, MasksFormBodiesAndQueries) {
    expectRows(
        {
            {"MD=m-1&TermUrl=https%3A%2F%2Fshop&PaReq=eJx%2B", "MD=***&TermUrl=https%3A%2F%2Fshop&PaReq=***"},
            {"https://api.host/v2/process/notification?sid=abc123", "https://api.host/v2/process/notification?sid=***"},
            {"https://h/p?a=1&token=t#frag", "https://h/p?a=1&token=***#frag"},
            // Percent-encoded names are decoded before matching.
            {"https://h/p?s%69d=abc&x=1", "https://h/p?s%69d=***&x=1"},
            {"https://h/p?sid=&x=1", "https://h/p?sid=&x=1"},
            {"https://h/p", "https://h/p"},
            {"timeout=true", "timeout=true"},
            {"sid=S&sid=T&x=1", "sid=***&sid=***&x=1"},
            {"s%69d=S&flag", "s%69d=***&flag"},
            // A return address inside a value carries the session id of its own query; it is
            // shown decoded, with that id masked.
            {"https://acs/pay?TermUrl=https://shop/back?sid=S1&x=1", "https://acs/pay?TermUrl=https://shop/back?sid=***&x=1"},
            {"https://acs/pay?back=https%3A%2F%2Fshop%3Fsid%3DS1&x=1", "https://acs/pay?back=https://shop?sid=***&x=1"},
            {"", ""},
        },
        maskQuery);
    expectRows(
        {
            {"MD=B&TermUrl=https%3A%2F%2Fshop&PaReq=A", "MD=***&TermUrl=https%3A%2F%2Fshop&PaReq=***"},
            // A "?" inside a value does not hide the parameters after it.
            {"a=b?c&sid=S&PaReq=x", "a=b?c&sid=***&PaReq=***"},
            {"MD=B&TermUrl=https%3A%2F%2Fshop%2Fback%3Fsid%3DS1&PaReq=A", "MD=***&TermUrl=https://shop/back?sid=***&PaReq=***"},
            {"timeout=true", "timeout=true"},
        },
        maskForm);
}

TEST(Redaction, MasksTheSecretInputsOfHtmlPages) {
    const std::string page =
        R"(<form action="https://acs.test/pay?x=1"><INPUT type="hidden" name="PaReq" value="eJzSECRET">)"
        R"(<input value='MDSECRET' name='MD' type=hidden/><input name=creq value=CREQSECRET>)"
        R"(<input name="TermUrl" value="https://t"><script>var token = "TOKENSECRET";</script></form>)";
    const std::string masked = maskHtml(page);
    for (const char* secret : {"eJzSECRET", "MDSECRET", "CREQSECRET", "TOKENSECRET"}) {
        EXPECT_EQ(masked.find(secret), std::string::npos) << secret << " in " << masked;
    }
    EXPECT_NE(masked.find(R"(name="TermUrl" value="https://t")"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"(action="https://acs.test/pay?x=1")"), std::string::npos) << masked;
    EXPECT_EQ(maskHtml("<p>no form</p><input"), "<p>no form</p><input");
}

TEST(Redaction, MasksHeaders) {
    struct HeaderRow {
        std::string name;
        std::string value;
        std::string expected;
    };
    const std::vector<HeaderRow> headerRows{
        {"Sid", "abc", "***"},
        {"X-Sid", "abc", "***"},
        {"Authorization", "Bearer abc", "***"},
        {"Cookie", "sid=abc; theme=dark", "***"},
        {"Location", "https://api.example.test/v2/x?sid=S", "https://api.example.test/v2/x?sid=***"},
        {"Location", "/v2/x?s%69d=S&a=1", "/v2/x?s%69d=***&a=1"},
        {"Referer", "https://shop.example.test/back?token=T", "https://shop.example.test/back?token=***"},
        {"X-App-Data", "sid=abc", "sid=***"},
        {"X-Language", "en", "en"},
        {"Content-Type", "application/json", "application/json"},
    };
    for (const auto& row : headerRows) {
        EXPECT_EQ(maskHeaderValue(row.name, row.value), row.expected) << row.name << ": " << row.value;
    }
    expectRows(
        {
            {"POST /v2/process/notification?sid=abc HTTP/1.1\r\nHost: api.host\r\nToken: t-1\r\nX-Language: en\r\n\r\n",
             "POST /v2/process/notification?sid=*** HTTP/1.1\r\nHost: api.host\r\nToken: ***\r\nX-Language: en\r\n\r\n"},
            {"Signature:   s1\nLocation: https://h/?md=1", "Signature:   ***\nLocation: https://h/?md=***"},
            {"HTTP/1.1 200 OK", "HTTP/1.1 200 OK"},
        },
        maskHeaderLines);
}

TEST(Redaction, MaskedOrNull) {
    EXPECT_EQ(maskedOrNull(std::string("4111")), "***");
    EXPECT_EQ(maskedOrNull(std::string()), "***");
    EXPECT_EQ(maskedOrNull(std::nullopt), "null");
}

}  // namespace
}  // namespace tazu::core::redaction
