/*
 * Pins the body of a status poll and the request's comparison by identity. Each request is written
 * and then given the session id, as it is sent.
 */
#include "TazuCore/data/source/network/entities/status/ApiStatusRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::withSessionId;
using wire::written;

TEST(ApiStatusRequestTest, BodyAsSent) {
    struct Row {
        std::string what;
        std::shared_ptr<const ApiStatusRequest> request;
        std::string body;
    };
    // Without a method the request writes an empty object, and the session id must then be added
    // without a leading comma. The method's code and type are independent: a null type drops its
    // own key and keeps the code.
    const std::vector<Row> rows = {
        {"after a new sale: the session id alone", std::make_shared<const ApiStatusRequest>(), R"({"sid":"S-1"})"},
        {"on an alternative method's page", std::make_shared<const ApiStatusRequest>("qiwi", 1),
         R"({"payment_method_code":"qiwi","payment_method_type":1,"sid":"S-1"})"},
        {"a restored payment names its method only", std::make_shared<const ApiStatusRequest>("card", std::nullopt),
         R"({"payment_method_code":"card","sid":"S-1"})"},
    };
    for (const auto& row : rows) EXPECT_EQ(withSessionId(written(*row.request)), row.body) << row.what;
}

TEST(ApiStatusRequestTest, ComparesByIdentity) {
    const auto a = std::make_shared<const ApiStatusRequest>("card", 1);
    EXPECT_TRUE(*a == *a);
    // The temporary holds the same values as a and is still unequal to it.
    EXPECT_FALSE(*a == ApiStatusRequest("card", 1));
}

}  // namespace
}  // namespace tazu::core
