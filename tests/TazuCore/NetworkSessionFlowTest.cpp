/*
 * Runs new-card sales through a session over HTTPS and compares both ends of the exchange: the
 * callbacks that SessionFlowHost recorded and the requests that the scripted provider received.
 * SaleRun ties one provider to one session and runs its loop until the host has had a final
 * callback. The first test follows the provider's standard answers through 3-D Secure and
 * clarification to success. The second replaces the answer of one path per row and checks where
 * the flow stops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TazuCore/CustomHeaders.h"
#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/UserAgentData.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/utils/OrderedMap.h"
#include "tests/TazuCore/SessionFlowHost.h"
#include "tests/support/ProviderFixture.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestHttpsServer.h"

// A whole session, network module included, against a provider on 127.0.0.1: the answers are
// the provider's wire format, the URLs are the production ones, TLS verification stays on.

namespace tazu::core {
namespace {

using test::RecordedRequest;
using test::ScriptedReply;
using namespace test::scripted;
using Provider = test::ScriptedProvider;

// The signature is a fixed text because the first test looks for it in the body of the init
// request.
std::shared_ptr<PaymentInfo> paymentInfo() {
    auto info = PaymentInfo::create(627, "test_payment", 1000, "USD");
    info->customerId = "customer-7";
    info->signature = "c2lnbmF0dXJl";
    return info;
}

// The session's own headers on `request`, in the order sent.
std::vector<std::string> sessionHeaderLines(const RecordedRequest& request,
                                            const OrderedMap<std::string, std::string>& sessionHeaders) {
    // Headers that the session's map doesn't hold, such as those the transport adds, are left out.
    // A session header sent twice gives two lines and so fails the comparison.
    std::vector<std::string> lines;
    for (const auto& header : request.headers) {
        if (sessionHeaders.contains(header.name)) lines.push_back(header.name + ": " + header.value);
    }
    return lines;
}

// One sale by the host through a fresh session against `provider`.
struct SaleRun {
    // The user agent data goes into the config here, before run() calls open(). With both a screen
    // and a version it leads to the full nine headers.
    explicit SaleRun(const Provider& provider) : local(provider.server, kApiHost) {
        local.config->userAgentData = std::make_shared<const UserAgentData>(
            std::make_shared<const DeviceScreenResolutionInfo>(390, 844),
            std::make_shared<const ApplicationInfo>("2.4.1", "com.example.shop", "Example Shop"));
    }

    // From the start to the host's last callback; false when the flow stopped short of one.
    bool run() {
        // The host keeps only a weak reference to the session, so local has to stay alive for as
        // long as callbacks are expected.
        host = std::make_shared<testing::SessionFlowHost>(local.open());
        host->start(paymentInfo());
        return local.runUntil([this] { return host->finished; });
    }

    // Declared before host and therefore destroyed after it.
    test::LocalProviderSession local;
    std::shared_ptr<testing::SessionFlowHost> host;
};

TEST(NetworkSessionFlowTest, ANewCardSaleRunsThroughThreeDSecureAndClarificationToSuccess) {
    Provider provider;
    SaleRun sale(provider);
    ASSERT_TRUE(sale.run()) << ::testing::PrintToString(sale.host->events);
    const auto& host = sale.host;

    // Names in capitals come from onStatusChanged, the others from the remaining callbacks. The
    // final status is reported before the completion, hence "SUCCESS" and then "success".
    EXPECT_EQ(host->events, (std::vector<std::string>{"init", "customer fields", "created", "PROCESSING",
                                                      "AWAITING_3DS_RESULT", "3ds THREE_DS_1", "3ds complete",
                                                      "AWAITING_CLARIFICATION", "clarification fields", "SUCCESS",
                                                      "success"}));
    auto payment = sale.local.session->getCurrentPayment();
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->status, PaymentStatus::Success);

    // Nothing went anywhere but the provider's API and the issuer's page, each once where expected.
    EXPECT_EQ(provider.route(),
              (std::vector<std::string>{api(kInit), api(kSale), api(kStatus), api(kStatus),
                                        "POST " + kAcsHost + " " + kAcsPath, api(kStatus), api(kClarification),
                                        api(kStatus)}));

    // Built by the same function from the same data, so this test shows that the headers arrive
    // complete and in order; it doesn't check their values independently. Requiring nine keeps the
    // comparisons below from passing on an empty list.
    const auto headers = getCustomHeaders(sale.local.config->userAgentData.get());
    ASSERT_EQ(headers.size(), 9u);
    std::vector<std::string> expectedLines;
    for (const auto& [name, value] : headers) expectedLines.push_back(name + ": " + value);

    // The closing brace is part of the text, so a match at the end of a body means that the
    // session id is the last key of the JSON object.
    const std::string sidKey = R"("sid":")" + kSid + R"("})";
    for (const auto& request : provider.server.requests()) {
        SCOPED_TRACE(request.path);
        if (request.path == kAcsPath) {
            // The issuer's page gets the form alone: the API's headers and session id stay with the API.
            EXPECT_TRUE(sessionHeaderLines(request, headers).empty());
            EXPECT_EQ(request.query, "tdsid=46396b94d395fb43");
            EXPECT_EQ(request.header("Content-Type").value_or("").rfind("application/x-www-form-urlencoded", 0), 0u);
            // The form is compared in its encoded shape. In this encoding "+" stands for a space
            // and "%2B" for a plus sign, so the two in PaReq are different characters and mustn't
            // be swapped.
            EXPECT_EQ(request.body,
                      "MD=xKVi%2Fy82XhzG%2BbYv2Rqt1u%3D%3D"
                      "&TermUrl=https%3A%2F%2Fapi.example.test%2F3ds%2Freturn%3Fpayment%3Dtest_payment"
                      "&PaReq=GI8K1uqlyhyC+Ccc%2F2JeZJ%2BVzRW%3D%3D");
            EXPECT_EQ(request.body.find(kSid), std::string::npos);
            continue;
        }
        EXPECT_EQ(sessionHeaderLines(request, headers), expectedLines);
        // Comparing the whole list of values also rules out a second Content-Type header.
        EXPECT_EQ(request.headerValues("Content-Type"), std::vector<std::string>{"application/json"});
        EXPECT_EQ(request.query, "");
        // The init request goes out before the session has an id, so it must carry the signature
        // and no id; the API requests after it end with the id.
        if (request.path == kInit) {
            EXPECT_EQ(request.body.find(kSid), std::string::npos);
            EXPECT_NE(request.body.find(R"("signature":"c2lnbmF0dXJl")"), std::string::npos) << request.body;
        } else {
            // The size is checked first because the subtraction below is unsigned: a shorter body
            // would wrap to a huge position and make substr throw.
            ASSERT_GE(request.body.size(), sidKey.size());
            EXPECT_EQ(request.body.substr(request.body.size() - sidKey.size()), sidKey) << request.body;
        }
    }

    const auto requests = provider.server.requests();
    // Indexes follow the route checked above: 0 is init, 1 the sale, 2 the first status request
    // and 6 the clarification. A status request holds nothing but the session id.
    EXPECT_EQ(requests.at(2).body, R"({"sid":")" + kSid + R"("})");
    // The host answers each customer field with "1", and the values travel inside the sale
    // request, which is why the route has no separate exchange for them.
    EXPECT_NE(requests.at(1).body.find(R"("first_name":"1")"), std::string::npos) << requests.at(1).body;
    // The host gives "10001" for each clarification field, so the street address has the same
    // value as the post code.
    EXPECT_EQ(requests.at(6).body,
              R"({"fields":{"avs_data.avs_post_code":"10001","avs_data.avs_street_address":"10001"},"sid":")" + kSid +
                  R"("})");
}

TEST(NetworkSessionFlowTest, AFailedExchangeEndsTheFlowWithItsErrorCodeAndNothingMoreIsSent) {
    // Callbacks expected before the error. The status failures hit the first status request, so
    // this list ends before any status change; the clarification failure comes after the whole 3-D
    // Secure step.
    const std::vector<std::string> paid{"init", "customer fields", "created"};
    const std::vector<std::string> clarified{
        "init", "customer fields", "created", "PROCESSING", "AWAITING_3DS_RESULT", "3ds THREE_DS_1",
        "3ds complete", "AWAITING_CLARIFICATION", "clarification fields"};
    const std::string acs = "POST " + kAcsHost + " " + kAcsPath;
    // The error text is matched at its two ends only, so whatever the parser puts between them is
    // free to vary. An empty errorEnd matches any ending.
    struct Row {
        std::string name;
        std::string path;
        ScriptedReply reply;
        std::vector<std::string> eventsBefore;
        std::string errorStart;  // the last event begins so
        std::string errorEnd;    // and ends so
        std::vector<std::string> route;
    };
    const std::vector<Row> rows{
        {"init answer without a session id", kInit, ScriptedReply::json(initAnswer(std::nullopt)), {},
         "error SESSION_NOT_INITIALIZED com.corvanel.tazu.core.base.exceptions.SessionNotInitializedException: "
         "Session not initialized",
         "", {api(kInit)}},
        {"status answered 500 with a body that is not JSON", kStatus,
         ScriptedReply::json("Internal Server Error", 500), paid,
         "error SERVER_CONTENT_PARSING_ERROR Not possible to parse content from method: /v2/status - ", "}",
         {api(kInit), api(kSale), api(kStatus)}},
        {"status answer without a payment", kStatus, ScriptedReply::json(R"({"status": "success", "errors": []})"),
         paid, "error PAYMENT_NOT_FOUND Payment object not found in status response", "",
         {api(kInit), api(kSale), api(kStatus)}},
        {"clarification answered 502 with a body that is not JSON", kClarification,
         ScriptedReply::json("<html>Bad gateway</html>", 502), clarified,
         "error CLARIFICATION_FIELDS_ERROR Not possible to parse content from method: /v2/clarification - ", "}",
         {api(kInit), api(kSale), api(kStatus), api(kStatus), acs, api(kStatus), api(kClarification)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Provider failing;
        // Must come before the sale starts; the other paths keep their scripted answers, so the
        // flow gets as far as the replaced one.
        failing.server.on(row.path, row.reply);
        SaleRun sale(failing);
        // An error also sets the host's finished flag, so run() returns true for these failing
        // flows and false only for a stalled one.
        ASSERT_TRUE(sale.run()) << ::testing::PrintToString(sale.host->events);
        // Whatever still waits plays out: no retry, no further polling.
        sale.local.runUntil([] { return false; });
        const auto& host = sale.host;

        // One event more than the list, namely the error. This has to hold before back() and end()
        // - 1 are used below, also for the init row, whose list is empty.
        ASSERT_EQ(host->events.size(), row.eventsBefore.size() + 1) << ::testing::PrintToString(host->events);
        EXPECT_EQ(std::vector<std::string>(host->events.begin(), host->events.end() - 1), row.eventsBefore);
        const std::string& error = host->events.back();
        EXPECT_EQ(error.rfind(row.errorStart, 0), 0u) << error;
        // The size check keeps the start and the end from overlapping in a short message and keeps
        // the subtraction from wrapping.
        EXPECT_TRUE(error.size() >= row.errorStart.size() + row.errorEnd.size() &&
                    error.compare(error.size() - row.errorEnd.size(), std::string::npos, row.errorEnd) == 0)
            << error;
        // Compared after the extra run of the loop, so a late retry or status request would show
        // up as an additional entry.
        EXPECT_EQ(failing.route(), row.route);
    }
}

}  // namespace
}  // namespace tazu::core
