#include "TazuCore/network/features/HttpLogger.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(HttpLoggerTest, LogsEachExchangeWithoutItsSecrets) {
    std::vector<std::string> records;
    HttpLogger logger({[&](std::string_view r) { records.emplace_back(r); }});
    HttpRequest request{HttpMethod::Post,
                        *Url::parse("https://api.example.test/v2/process/notification?sid=SECRETSID"),
                        {{"Content-Type", "application/json"}, {"X-Language", "en"}},
                        R"({"card":{"pan":"4111111111111111","cvv":"123"},"sid":"SECRETSID","amount":100})"};
    HttpResponse response{200, {{"Content-Type", "application/json"}}, R"({"status":"success","token":"SECRETTOKEN"})"};

    logger.onExchange(request, response);
    logger.onExchange(request, HttpFailure{HttpFailureKind::TlsFailed, "certificate verify failed", {}});

    ASSERT_EQ(records.size(), 4u);
    EXPECT_NE(records[0].find("--> POST https://api.example.test/v2/process/notification?sid=***"), std::string::npos);
    EXPECT_NE(records[0].find("X-Language: en"), std::string::npos);
    EXPECT_NE(records[0].find(R"("amount":100)"), std::string::npos);
    EXPECT_NE(records[1].find("<-- 200"), std::string::npos);
    EXPECT_NE(records[1].find(R"("status":"success")"), std::string::npos);
    EXPECT_NE(records[3].find("TLS_FAILED: certificate verify failed"), std::string::npos);
    for (const auto& record : records) {
        for (const char* secret : {"SECRETSID", "4111111111111111", "\"123\"", "SECRETTOKEN"}) {
            EXPECT_EQ(record.find(secret), std::string::npos) << secret << " in " << record;
        }
    }
}

}  // namespace
}  // namespace tazu::core
