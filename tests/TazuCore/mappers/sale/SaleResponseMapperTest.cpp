/*
 * Checks that the answer to a sale request is flattened into a SaleResponse. Each row is decoded
 * from JSON first and then mapped, so both steps must work for a row to pass. Values nested under
 * request and general end up as direct members, and whatever the answer lacks stays unset.
 */
#include "TazuCore/mappers/sale/SaleResponseMapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

using Text = std::optional<std::string>;

TEST(SaleResponseMapper, TakesWhatTheAnswerHasAndLeavesTheRestAbsent) {
    struct Row {
        std::string answer;
        Text status, requestId, projectId, paymentId;
        bool hasAcsReturnUrl;
        Text returnUrl;
    };
    // The project id is text in the result whether the server sends "627" or the number 627. The
    // levels are independent: a general object without a request_id next to it still supplies its
    // ids.
    const std::vector<Row> rows{
        {R"({"status":"success"})", "success", {}, {}, {}, false, {}},
        {R"({"request":{"request_id":"r"}})", {}, "r", {}, {}, false, {}},
        {R"({"request":{"request_id":"r","general":{"project_id":"627"}}})", {}, "r", "627", {}, false, {}},
        {R"({"request":{"general":{"project_id":627,"payment_id":"p"}}})", {}, {}, "627", "p", false, {}},
        {R"({"acs_return_url":{}})", {}, {}, {}, {}, true, {}},
        {R"({"acs_return_url":{"return_url":"https://r"}})", {}, {}, {}, {}, true, "https://r"},
        {R"({"status":"decline","errors":["x"]})", "decline", {}, {}, {}, false, {}},
        {std::string(mock::response::CardPaymentCreateSuccess), "success",
         "6a1f0c3e9b2d4f5a8c7e1d0b3a9f2e4c-mock-00000001", "627", "id_1234567890", false, {}},
    };
    const Json json;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        const auto answer = json.decodeFromString<ApiSaleResponse>(row.answer);
        // Stops before the dereference if decoding failed, with the decoder's message as the
        // reason.
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        const SaleResponse sale = SaleResponseMapper().transform(*answer);
        EXPECT_EQ(sale.status, row.status);
        EXPECT_EQ(sale.requestId, row.requestId);
        EXPECT_EQ(sale.projectId, row.projectId);
        EXPECT_EQ(sale.paymentId, row.paymentId);
        // An empty acs_return_url object still gives a record, one without a url, whereas a
        // missing key gives null. The presence is therefore checked apart from the url.
        ASSERT_EQ(sale.acsReturnUrl != nullptr, row.hasAcsReturnUrl);
        if (sale.acsReturnUrl) {
            EXPECT_EQ(sale.acsReturnUrl->returnUrl, row.returnUrl);
        }
    }
}

// The answer's errors have no place in the mapped result, so code that needs them must read them
// from the decoded answer.
TEST(SaleResponseMapper, ErrorsDoNotChangeTheResult) {
    const Json json;
    const auto plain = json.decodeFromString<ApiSaleResponse>(R"({"status":"success","request":{"request_id":"r"}})");
    const auto withErrors =
        json.decodeFromString<ApiSaleResponse>(R"({"status":"success","errors":["x"],"request":{"request_id":"r"}})");
    ASSERT_TRUE(plain.ok() && withErrors.ok());
    // Neither answer has an acs_return_url, so the comparison rests on the plain values: the same
    // status and request id, and the two other ids unset.
    EXPECT_EQ(SaleResponseMapper().transform(*plain), SaleResponseMapper().transform(*withErrors));
}

}  // namespace
}  // namespace tazu::core
