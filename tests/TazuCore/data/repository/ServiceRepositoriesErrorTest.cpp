// A failed call of any service repository comes back exactly as its data source gave it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/acs/AcsRepositoryImpl.h"
#include "TazuCore/data/repository/analytics/AnalyticsRepositoryImpl.h"
#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"
#include "TazuCore/data/repository/customer/CustomerRepositoryImpl.h"
#include "TazuCore/data/repository/process/ProcessRepositoryImpl.h"
#include "TazuCore/data/repository/status/StatusRepositoryImpl.h"
#include "TazuCore/data/repository/threeds2/Threeds2RepositoryImpl.h"
#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using namespace tazu::core::testing;

// Runs the call to its end and gives its error. An empty result means that the call either never
// finished, which runToEnd has already reported as a test failure, or succeeded; the test treats
// both as a failed case.
template <typename T>
std::optional<ResponseError> errorOf(boost::asio::awaitable<Response<T>> call) {
    auto result = runToEnd(std::move(call));
    if (!result || !result->isError()) return std::nullopt;
    return result->error();
}

// Builds a fresh mapper with its own codec and validator mapper for each call, so the cases share
// no objects through it.
std::shared_ptr<const PaymentMapper> paymentMapper() {
    return std::make_shared<const PaymentMapper>(std::make_shared<const Json>(),
                                                 std::make_shared<const ValidatorMapper>());
}

// One repository under test: failWith scripts the given error into a fake source, makes one call
// through the repository and returns the error that came out. The name is used in failure
// messages.
struct ErrorCase {
    std::string repository;
    std::function<std::optional<ResponseError>(const ResponseError&)> failWith;
};

// Each lambda builds a new fake on every run, which matters because a script keeps its last
// answer. With a reused fake, failing with a first error and calling, then failing with a second
// and calling again, would give the first error twice.
std::vector<ErrorCase> errorCases() {
    return {
        {"status",
         [](const ResponseError& e) {
             auto api = std::make_shared<FakePaymentApiDataSource>();
             api->statusCall.fail(e);
             StatusRepositoryImpl repository(api, paymentMapper());
             // The arguments are fillers, since the fake answers from its script whatever it
             // receives. errorOf finishes the call inside this statement, while the local
             // repository still exists.
             return errorOf(repository.status("card", 1));
         }},
        {"clarification",
         [](const ResponseError& e) {
             auto api = std::make_shared<FakePaymentApiDataSource>();
             api->sendClarificationFieldsCall.fail(e);
             ClarificationRepositoryImpl repository(
                 api, std::make_shared<const ClarificationRepositoryImpl::RequestMapper>(), paymentMapper());
             // An empty argument is enough here, because the answer does not depend on what is
             // sent.
             return errorOf(repository.send({}));
         }},
        {"customer",
         [](const ResponseError& e) {
             auto api = std::make_shared<FakePaymentApiDataSource>();
             api->accountRemoveCall.fail(e);
             CustomerRepositoryImpl repository(api);
             return errorOf(repository.accountRemove(1));
         }},
        {"acs",
         [](const ResponseError& e) {
             auto acs = std::make_shared<FakeAcsDataSource>();
             acs->loadAcsPageContentCall.fail(e);
             AcsRepositoryImpl repository(acs);
             return errorOf(repository.loadAcsPageContent("p", "https://a", "m", "https://t"));
         }},
        {"threeds2",
         [](const ResponseError& e) {
             auto threeds2 = std::make_shared<FakeThreeds2DataSource>();
             threeds2->loadThreeds2PageContentCall.fail(e);
             Threeds2RepositoryImpl repository(threeds2);
             return errorOf(repository.loadThreeds2PageContent("https://a", {}));
         }},
        {"analytics",
         [](const ResponseError& e) {
             auto analytics = std::make_shared<FakeAnalyticsApiDataSource>();
             analytics->errorCall.fail(e);
             AnalyticsRepositoryImpl repository(analytics, std::make_shared<const ApiErrorEventRequestMapper>());
             // All eleven values are absent, so the case also needs the event mapping to cope with
             // an empty event before the call reaches the fake.
             const ErrorEvent event(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt);
             return errorOf(repository.error(event));
         }},
        {"process",
         [](const ResponseError& e) {
             auto api = std::make_shared<FakePaymentApiDataSource>();
             api->processNotificationCall.fail(e);
             ProcessRepositoryImpl repository(api);
             return errorOf(repository.processNotification());
         }},
    };
}

// Runs seven repositories against three errors, 21 combinations, and compares kind, exception and
// message one by one so that a failure shows which part changed.
TEST(ServiceRepositoriesErrors, ComeBackUnchanged) {
    // The errors differ in kind and in whether a message was given, so a repository that replaced
    // either with a fixed value would be caught.
    const std::vector<ResponseError> errors{
        ResponseError::network(std::make_shared<const NetworkIsNotAvailableException>(), "no network"),
        ResponseError::network(std::make_shared<const ServerMethodNotFoundException>("/v2/status"), std::nullopt),
        ResponseError::general(std::make_shared<const IllegalStateException>("mock failure")),
    };
    for (const auto& c : errorCases()) {
        for (const auto& error : errors) {
            const auto got = c.failWith(error);
            // Must stop the test when no error came back, because the next lines dereference got.
            ASSERT_TRUE(got.has_value()) << c.repository;
            EXPECT_EQ(got->kind(), error.kind()) << c.repository;
            EXPECT_EQ(got->exception(), error.exception()) << c.repository;
            EXPECT_EQ(got->message(), error.message()) << c.repository;
        }
    }
}

}  // namespace
}  // namespace tazu::core
