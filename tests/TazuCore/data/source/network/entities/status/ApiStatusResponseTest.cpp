/*
 * Covers reading the status answer and four smaller service answers from JSON, and the comparison
 * rules of these types. The read tables go through expectReads, which gets the input, the JSON
 * expected back and, for a failing row, the key concerned. The comparison tests build the answers
 * directly.
 */
#include "TazuCore/data/source/network/entities/status/ApiStatusResponse.h"

#include <gtest/gtest.h>

#include <memory>

#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventResponse.h"
#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsResponse.h"
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveResponse.h"
#include "TazuCore/data/source/network/entities/process/ApiNotificationResponse.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/data/source/network/entities/WireReads.h"

namespace tazu::core {
namespace {

TEST(ApiStatusResponse, ReadsStatusAndPayment) {
    // Unknown keys such as request_id are skipped without an error and do not come back when the
    // answer is written, whereas a known key holding the wrong kind of value fails the read.
    test::expectReads<ApiStatusResponse>({
        {"status only", R"({"status":"success"})", R"({"status":"success"})"},
        {"extra key", R"({"request_id":"r","payment":{"id":"i"}})", R"({"payment":{"id":"i"}})"},
        {"payment of the wrong kind", R"({"payment":"x"})", "", "key 'payment'"},
    });
}

TEST(ApiStatusResponse, EqualityLooksAtThePaymentOnly) {
    ApiPayment payment;
    payment.id = "i";
    ApiStatusResponse a(payment);
    ApiStatusResponse b(payment);
    // The two statuses differ on purpose: status belongs to the base part, which equality and hash
    // ignore. A response without a payment hashes to 0.
    a.status = "success";
    b.status = "error";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_EQ(ApiStatusResponse().hashCode(), 0);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // The status=null in it is the payment's own, although a.status is set.
    EXPECT_EQ(a.toString().rfind("ApiStatusResponse(payment=ApiPayment(status=null", 0), 0u) << a.toString();
}

TEST(ServiceAnswers, ReadBaseKeysAndTheirOwn) {
    test::expectReads<ApiNotificationResponse>({{"empty", "{}", "{}"}, {"extra", R"({"x":1,"status":"s"})", R"({"status":"s"})"}});
    test::expectReads<ApiErrorEventResponse>({{"errors", R"({"errors":["a"]})", R"({"errors":["a"]})"}});
    test::expectReads<ApiAccountRemoveResponse>({{"status", R"({"status":"success"})", R"({"status":"success"})"}});
    test::expectReads<ApiSendClarificationFieldsResponse>({
        {"without payment", R"({"status":"success"})", R"({"status":"success"})"},
        {"with payment", R"({"payment":{"status":"processing"}})", R"({"payment":{"status":"processing"}})"},
    });
}

TEST(ServiceAnswers, AnswersWithoutOwnPropertiesCompareByIdentity) {
    // With no properties of their own to compare, these answers are equal to themselves and to no
    // other object, even when both are empty.
    const ApiAccountRemoveResponse a;
    const ApiAccountRemoveResponse b;
    EXPECT_EQ(a, a);
    EXPECT_FALSE(a == b);
    const ApiNotificationResponse n;
    EXPECT_FALSE(n == ApiNotificationResponse());
}

}  // namespace
}  // namespace tazu::core
