/*
 * Feeds whole exchanges to an HttpLogger whose sink collects the text in a vector, then searches
 * it for secrets that must be gone and for harmless parts that must remain. One onExchange call
 * gives two records, the request first and then the response or the failure. How a body is masked
 * depends on its content type, so the second test goes through forms, HTML and JSON.
 */
#include "TazuCore/network/features/HttpLogger.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(HttpLoggerTest, LogsEachExchangeWithoutItsSecrets) {
    std::vector<std::string> records;
    // The sink receives a string_view, so it stores a copy and doesn't rely on the view after the
    // call.
    HttpLogger logger({[&](std::string_view r) { records.emplace_back(r); }});
    HttpRequest request{HttpMethod::Post,
                        *Url::parse("https://api.example.test/v2/process/notification?sid=SECRETSID"),
                        {{"Content-Type", "application/json"}, {"X-Language", "en"}},
                        R"({"card":{"pan":"4111111111111111","cvv":"123"},"sid":"SECRETSID","amount":100})"};
    HttpResponse response{200, {{"Content-Type", "application/json"}}, R"({"status":"success","token":"SECRETTOKEN"})"};

    logger.onExchange(request, response);
    // The same request is logged again, so records[2] is the request and records[3] the failure.
    logger.onExchange(request, HttpFailure{HttpFailureKind::TlsFailed, "certificate verify failed", {}});

    ASSERT_EQ(records.size(), 4u);
    EXPECT_NE(records[0].find("--> POST https://api.example.test/v2/process/notification?sid=***"), std::string::npos);
    EXPECT_NE(records[0].find("X-Language: en"), std::string::npos);
    EXPECT_NE(records[0].find(R"("amount":100)"), std::string::npos);
    EXPECT_NE(records[1].find("<-- 200"), std::string::npos);
    EXPECT_NE(records[1].find(R"("status":"success")"), std::string::npos);
    EXPECT_NE(records[3].find("TLS_FAILED: certificate verify failed"), std::string::npos);
    for (const auto& record : records) {
        // The quotes tie the search for 123 to the JSON value; the bare digits could match by
        // chance elsewhere in a record.
        for (const char* secret : {"SECRETSID", "4111111111111111", "\"123\"", "SECRETTOKEN"}) {
            EXPECT_EQ(record.find(secret), std::string::npos) << secret << " in " << record;
        }
    }
}

TEST(HttpLoggerTest, MasksThreeDSecureFormsAndPagesByTheirContentType) {
    struct Row {
        std::string contentType;
        std::string body;
        std::string kept;
    };
    // Pa%52eq decodes to PaReq, so the first row passes only if names are compared decoded. In the
    // second row the secret sits inside the TermUrl value, which is then logged decoded with its
    // sid masked, whereas the TermUrl of the first row has nothing to hide and stays as sent. The
    // last row has an empty content type and is still masked as JSON.
    const std::vector<Row> rows{
        {"application/x-www-form-urlencoded; charset=UTF-8", "MD=MDSECRET&TermUrl=https%3A%2F%2Fshop&Pa%52eq=PRSECRET",
         "TermUrl=https%3A%2F%2Fshop"},
        // The return address carries the session id in its own, percent-encoded query.
        {"application/x-www-form-urlencoded; charset=UTF-8",
         "MD=MDSECRET&TermUrl=https%3A%2F%2Fshop%2Fback%3Fsid%3DSIDSECRET&PaReq=PRSECRET",
         "TermUrl=https://shop/back?sid=***"},
        {"text/html; charset=utf-8",
         R"(<form><input type="hidden" name="PaReq" value="PRSECRET"><input name="MD" value="MDSECRET">)"
         R"(<input name="TermUrl" value="https://shop"></form>)",
         R"(name="TermUrl" value="https://shop")"},
        {"", R"({"pa_req":"PRSECRET","md":"MDSECRET","TermUrl":"https://shop"})", R"("TermUrl":"https://shop")"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> records;
        HttpLogger logger({[&](std::string_view r) { records.emplace_back(r); }});
        // The query holds MDSECRET as well, so the request record passes only if both the URL and
        // the body are masked.
        HttpRequest request{HttpMethod::Post, *Url::parse("https://acs.example.test/pay?MD=MDSECRET"),
                            {{"Content-Type", row.contentType}}, row.body};
        logger.onExchange(request, HttpResponse{200, {{"Content-Type", row.contentType}}, row.body});
        ASSERT_EQ(records.size(), 2u);
        for (const auto& record : records) {
            EXPECT_EQ(record.find("PRSECRET"), std::string::npos) << record;
            EXPECT_EQ(record.find("MDSECRET"), std::string::npos) << record;
            EXPECT_EQ(record.find("SIDSECRET"), std::string::npos) << record;
            EXPECT_NE(record.find(row.kept), std::string::npos) << record;
        }
    }
}

}  // namespace
}  // namespace tazu::core
