/*
 * Pins the exact output of the logmask functions, which put *** in place of secret values. Names
 * decide what is hidden, not the look of a value, and the text around it comes back as it was,
 * spaces included. maskJson, maskForm, maskUrl and maskHeaderValue each take one kind of input,
 * while maskBody is also given the content type and is used here for HTML.
 */
#include "TazuCore/network/features/LogMasking.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(LogMaskingTest, JsonHidesSecretValuesOfAnyKindAndKeepsTheRest) {
    struct Row {
        std::string text;
        std::string expected;
    };
    // A secret value of any kind turns into the string "***": the number 2030, the expiry object
    // and the Account_Token array are each replaced whole. The word pan inside the note string is
    // no key, so that text stays. Unquoted keys and values are handled too, and a string cut off
    // before its closing quote is masked and closed: {"pan":"41111 becomes {"pan":"***".
    std::vector<Row> rows{
        {R"({"card":{"cvv":"123","pan":"4111111111111111","year":2030,"month":1,"card_holder":"JOHN DOE"},"amount":100})",
         R"({"card":{"cvv":"***","pan":"***","year":"***","month":"***","card_holder":"***"},"amount":100})"},
        {R"({"sid": "S-1", "token" :"t", "signature":"sig=="})", R"({"sid": "***", "token" :"***", "signature":"***"})"},
        {R"({"acs":{"pa_req":"eJx","md":"m\"d","acs_url":"https://acs.test","TermUrl":"https://t"}})",
         R"({"acs":{"pa_req":"***","md":"***","acs_url":"https://acs.test","TermUrl":"https://t"}})"},
        {R"({"expiry":{"month":"01","year":"30"},"note":"pan: 4111"})", R"({"expiry":"***","note":"pan: 4111"})"},
        {R"({"Account_Token":["a","b"],"id":7})", R"({"Account_Token":"***","id":7})"},
        {"{sid: abc, pan:4111 , ok: 1}", R"({sid: "***", pan:"***" , ok: 1})"},
        {R"({"status":"success","errors":[]})", R"({"status":"success","errors":[]})"},
        {R"({"pan":"41111)", R"({"pan":"***")"},
    };
    for (const auto& row : rows) EXPECT_EQ(logmask::maskJson(row.text), row.expected) << row.text;
}

TEST(LogMaskingTest, FormsQueryStringsAndUrlsHideSecretParameters) {
    struct Row {
        std::string text;
        std::string expected;
    };
    // Names are compared decoded but written back as sent: s%69d means sid and comes out as
    // s%69d=***. Both of the repeated sid parameters are masked, and flag, which has no equals
    // sign, passes through.
    std::vector<Row> rows{
        {"timeout=true", "timeout=true"},
        {"MD=B&TermUrl=https%3A%2F%2Fshop&PaReq=A", "MD=***&TermUrl=https%3A%2F%2Fshop&PaReq=***"},
        {"sid=S&sid=T&x=1", "sid=***&sid=***&x=1"},
        {"s%69d=S&flag", "s%69d=***&flag"},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(logmask::maskForm(row.text), row.expected) << row.text;

    auto url = *Url::parse("https://api.example.test/v2/process/notification?sid=SECRET&a=1");
    EXPECT_EQ(logmask::maskUrl(url), "https://api.example.test/v2/process/notification?sid=***&a=1");
}

TEST(LogMaskingTest, HtmlHidesTheValuesOfSecretHiddenInputs) {
    std::string page = R"(<form action="https://acs.test/pay"><INPUT type="hidden" name="PaReq" value="eJzSECRET">)"
                       R"(<input name='MD' type=hidden value='MDSECRET'/><input name="TermUrl" value="https://t"></form>)";
    std::string masked = logmask::maskBody(page, "text/html; charset=utf-8");
    // Both secret values end in SECRET, so one search covers PaReq and MD. The two inputs differ
    // in quotes, attribute order and tag case, and the masking has to catch both.
    EXPECT_EQ(masked.find("SECRET"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"(name="TermUrl" value="https://t")"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"(action="https://acs.test/pay")"), std::string::npos) << masked;
}

TEST(LogMaskingTest, HeadersHideCredentialsAndSecretsInAddresses) {
    struct Row {
        std::string name;
        std::string value;
        std::string expected;
    };
    // Authorization, Cookie and X-Sid lose their whole value. Location keeps its address and loses
    // just the secret parameter, and this also has to work for /v2/x?sid=S&a=1, which has no
    // scheme or host.
    std::vector<Row> rows{
        {"Authorization", "Bearer abc", "***"},
        {"Cookie", "a=b", "***"},
        {"X-Sid", "S", "***"},
        {"Location", "https://api.example.test/v2/x?sid=S", "https://api.example.test/v2/x?sid=***"},
        {"Location", "/v2/x?sid=S&a=1", "/v2/x?sid=***&a=1"},
        {"Content-Type", "application/json", "application/json"},
        {"X-User-Agent", "SDK/1.0", "SDK/1.0"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(logmask::maskHeaderValue(row.name, row.value), row.expected) << row.name << ": " << row.value;
    }
}

}  // namespace
}  // namespace tazu::core
