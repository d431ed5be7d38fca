/*
 * Checks the account removal body as it is sent: the record writes itself, then withSessionId adds
 * sid, with its default value S-1, at the end.
 */
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::withSessionId;
using wire::written;

TEST(ApiAccountRemoveRequestTest, BodyAsSentIsTheIdAsANumberThenTheSessionId) {
    struct Row {
        ApiAccountRemoveRequest request;
        std::string body;
    };
    // 8589934597 is 2 * 2^32 + 5, so an id cut to 32 bits would show up as 5. An absent id writes
    // no key.
    const std::vector<Row> rows = {
        {ApiAccountRemoveRequest(42), R"({"saved_account_id":42,"sid":"S-1"})"},
        {ApiAccountRemoveRequest(8589934597), R"({"saved_account_id":8589934597,"sid":"S-1"})"},
        {ApiAccountRemoveRequest(std::nullopt), R"({"sid":"S-1"})"},
    };
    for (const auto& row : rows) EXPECT_EQ(withSessionId(written(row.request)), row.body);
    EXPECT_EQ(ApiAccountRemoveRequest(42), ApiAccountRemoveRequest(42));
    EXPECT_NE(ApiAccountRemoveRequest(42), ApiAccountRemoveRequest(43));
}

}  // namespace
}  // namespace tazu::core
