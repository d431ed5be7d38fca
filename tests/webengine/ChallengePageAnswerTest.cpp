// A card sale whose bank's challenge page (3-D Secure 1, or the 3-D Secure 2 challenge) answers
// with an HTTP error status, against the local provider, in the real engine. That answer is the
// server's own error page, not the bank's: the page counts as one that could not be fetched, and
// the customer is told exactly what they are told when the page's address closes the connection:
// that the bank's page could not be loaded, not that the payment service failed. The host's
// result is the failed exchange's, as for any other.
#include <memory>
#include <string>
#include <vector>

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootState.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/PatientFlow.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::SDKScreen;
using tazu::test::ScriptedReply;
using zelvo::test::kEventBoundMs;
using namespace tazu::test::scripted;

const std::string kChallengePath = "/acs/v2/challenge";

// The sale's answer, with the address the challenge returns to.
const std::string kSaleAnswerWithReturnAddress = R"json({
  "status": "success",
  "request": {
    "request_id": "6a1f0c3e9b2d4f5a8c7e1d0b3a9f2e4c-00000001",
    "general": {"project_id": 627, "payment_id": "test_payment"}
  },
  "acs_return_url": {"return_url": "https://api.example.test/3ds/return?payment=test_payment"}
})json";

std::string challengeAnswer() {
    return statusAnswer("awaiting 3ds result", R"json(
    "threeds2": {
      "redirect": {
        "url": "https://)json" + kAcsHost + kChallengePath + R"json(",
        "params": {"creq": "eyJtZXNzYWdlVHlwZSI6IkNSZXEifQ"}
      }
    },)json");
}

// What the customer is told, and how the flow ends for the host.
struct Told {
    std::string alertTitle;
    std::string alertMessage;
    bool pageShown = false;
    std::vector<PaymentResult> results;
};

// A sale whose challenge page, version 1 or the 3-D Secure 2 one, is answered with `reply`, up to
// what the customer is told and their answer to it.
Told saleWithTheChallengeAnswered(bool versionOne, const ScriptedReply& reply) {
    Told told;
    tazu::test::ScriptedProvider provider;
    if (!versionOne) {
        provider.server.on(kSale, ScriptedReply::json(kSaleAnswerWithReturnAddress));
        provider.server.on(kStatus, [&provider](const tazu::test::RecordedRequest&) {
            return ScriptedReply::json(provider.server.requestCount(kStatus) == 1 ? statusAnswer("processing")
                                                                                  : challengeAnswer());
        });
    }
    const std::string pagePath = versionOne ? kAcsPath : kChallengePath;
    provider.server.on(pagePath, reply);
    auto results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kEventBoundMs));
    sdk.presentPayment(&window, zelvo::test::providerOptions(),
                       [results](const PaymentResult& result) { results->push_back(result); });

    const bool answered = zelvo::test::driveFlowUntil(
        window,
        [&] {
            auto* root = zelvo::test::flowRootViewModel(window);
            return root && (root->alertShown() || zelvo::test::flowScreen(window) == SDKScreen::ThreeDSecurePage);
        },
        kEventBoundMs);
    EXPECT_TRUE(answered) << "neither a page nor an alert; route: " << ::testing::PrintToString(provider.route());
    EXPECT_EQ(provider.server.requestCount(pagePath), 1U);
    auto* root = zelvo::test::flowRootViewModel(window);
    if (!answered || !root) return told;
    told.pageShown = zelvo::test::flowScreen(window) == SDKScreen::ThreeDSecurePage;
    if (told.pageShown) {
        window.close();
    } else {
        told.alertTitle = root->alertTitle().toStdString();
        told.alertMessage = root->alertMessage().toString().toStdString();
        root->pressAlertButton(0);
    }
    EXPECT_TRUE(zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }, kEventBoundMs));
    told.results = *results;
    return told;
}

TEST(ChallengePageAnswer, AnErrorStatusIsToldAsAPageThatCannotBeFetched) {
    // How a page that cannot be fetched is told.
    const Told closes = saleWithTheChallengeAnswered(true, ScriptedReply::close());
    ASSERT_FALSE(closes.pageShown);
    EXPECT_EQ(closes.alertTitle, "Bank page not available");
    EXPECT_EQ(closes.alertMessage, "The bank's page could not be loaded. Please try again later.");
    ASSERT_EQ(closes.results.size(), 1U);
    ASSERT_TRUE(closes.results[0].error());
    EXPECT_EQ(closes.results[0].error()->code(), PaymentErrorCode::NetworkError);
    struct Row {
        const char* what;
        bool versionOne;
        ScriptedReply reply;
        std::string hostMessage;  // empty: the transport's own words
    };
    const std::vector<Row> rows{
        {"version 1, 500", true, ScriptedReply::html("<html><body>Internal Server Error</body></html>", 500),
         "The page answered with HTTP status 500"},
        {"version 1, 404", true, ScriptedReply::html("<html><body>Not Found</body></html>", 404),
         "The page answered with HTTP status 404"},
        {"3-D Secure 2 challenge, 500", false, ScriptedReply::html("<html><body>Internal Server Error</body></html>", 500),
         "The page answered with HTTP status 500"},
        {"3-D Secure 2 challenge, closes", false, ScriptedReply::close(), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Told told = saleWithTheChallengeAnswered(row.versionOne, row.reply);
        EXPECT_FALSE(told.pageShown) << "the server's error page was shown as the bank's";
        EXPECT_EQ(told.alertTitle, closes.alertTitle);
        EXPECT_EQ(told.alertMessage, closes.alertMessage);
        ASSERT_EQ(told.results.size(), 1U);
        EXPECT_EQ(told.results[0].status(), PaymentStatus::Error);
        ASSERT_TRUE(told.results[0].error());
        EXPECT_EQ(told.results[0].error()->code(), PaymentErrorCode::NetworkError);
        if (row.hostMessage.empty()) {
            EXPECT_EQ(told.results[0].error()->message(), closes.results[0].error()->message());
        } else {
            EXPECT_EQ(told.results[0].error()->message(), row.hostMessage);
        }
    }
}

}  // namespace
}  // namespace zelvoSDK::test
