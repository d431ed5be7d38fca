/*
 * Checks the record built from an error event in its two written forms: the JSON body sent to the
 * service and the text form. The body leaves absent values out and carries the signature, while
 * the text form shows absent values as null and masks the signature.
 */
#include "TazuCore/mappers/analytics/ApiErrorEventRequestMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

// Fills four of the eleven constructor arguments by position and leaves the rest absent, so a row
// names only what it is about.
ErrorEvent event(std::optional<std::string> versionCode, std::optional<std::string> exceptionName,
                 std::optional<std::int64_t> projectId, std::optional<std::string> signature) {
    return ErrorEvent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(versionCode),
                      std::move(exceptionName), std::nullopt, projectId, std::nullopt, std::nullopt,
                      std::move(signature));
}

// "/analytics/error-event" carries no session id, so the written record is the body sent.
TEST(ApiErrorEventRequestMapperTest, BodyAsSent) {
    struct Row {
        std::string what;
        ErrorEvent event;
        std::string body;
    };
    // Bodies are compared as text, so key order counts too. The version code "210" goes in but
    // appears in no body. 9007199254740993 is 2^53 + 1, which a double would round to
    // 9007199254740992, so the row fails if the id ever passes through floating point. An empty
    // text is still a value and is written as "".
    const std::vector<Row> rows = {
        {"every value",
         ErrorEvent("2.1.0", "iPhone", "iPhone15,2", "Apple", "210", "NetworkException", "timed out", 123456, "P-1",
                    "C-1", "sig"),
         R"({"version":"2.1.0","device":"iPhone","model":"iPhone15,2","manufacturer":"Apple",)"
         R"("exception_name":"NetworkException","exception_description":"timed out","project_id":123456,)"
         R"("payment_id":"P-1","customer_id":"C-1","signature":"sig"})"},
        {"only the exception name", event(std::nullopt, "E", std::nullopt, std::nullopt), R"({"exception_name":"E"})"},
        {"the version code is never sent", event("210", "E", std::nullopt, std::nullopt), R"({"exception_name":"E"})"},
        {"a 64-bit project id in full", event(std::nullopt, std::nullopt, 9007199254740993, std::nullopt),
         R"({"project_id":9007199254740993})"},
        {"empty texts are sent", event(std::nullopt, "", std::nullopt, ""), R"({"exception_name":"","signature":""})"},
        {"nothing", event(std::nullopt, std::nullopt, std::nullopt, std::nullopt), "{}"},
    };
    const ApiErrorEventRequestMapper mapper;
    for (const auto& row : rows) EXPECT_EQ(written(mapper.transform(row.event)), row.body) << row.what;
}

TEST(ApiErrorEventRequestMapperTest, TextFormHidesTheSignature) {
    const auto text =
        ApiErrorEventRequestMapper().transform(event(std::nullopt, "E", 7, "merchant-signature-XYZ")).toString();
    // The whole string is compared, so adding, renaming or reordering a field in toString()
    // changes the expectation here.
    EXPECT_EQ(text,
              "ApiErrorEventRequest(version=null, device=null, model=null, manufacturer=null, exceptionName=E, "
              "exceptionDescription=null, projectId=7, paymentId=null, customerId=null, signature=***)");
}

}  // namespace
}  // namespace tazu::core
