/*
 * Checks how a failed exchange becomes a core error: which exception it carries, with what code,
 * message, path and cause. The table feeds one fixed failure through each failure class, so that
 * differences in the result come from the class alone. A second test covers the message of an
 * error whose exception has none.
 */
#include "TazuCore/network/NetworkError.h"

#include <gtest/gtest.h>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/KeepingExceptions.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/network/HttpFailureException.h"

namespace tazu::core {
namespace {

TEST(NetworkErrorTest, EachFailureClassBecomesItsCoreExceptionWithItsMessage) {
    using C = NetworkFailureClass;
    struct Row {
        C failureClass;
        std::string expectedName;
        ErrorCode expectedCode;
        std::string expectedMessage;
        // True when the exception must be a MethodException carrying the request path.
        bool keepsPath;
        // True when the original HttpFailure must stay reachable as the cause.
        bool hasCause;
    };
    // The offline and session rows expect fixed texts and no cause, so the message of the failure
    // is dropped there. The other three keep "missing required key", and the parsing row also puts
    // the path into its message.
    const std::vector<Row> rows{
        {C::ServerContentParsing, "ServerContentParsingException", ErrorCode::ServerContentParsingError,
         "Not possible to parse content from method: /v2/status - missing required key}", true, true},
        {C::NetworkTimeout, "NetworkTimeoutException", ErrorCode::NetworkTimeout, "missing required key", true, true},
        {C::NetworkIsNotAvailable, "NetworkIsNotAvailableException", ErrorCode::NetworkIsNotAvailable,
         "Network is not available for http request", false, false},
        {C::Network, "NetworkException", ErrorCode::NetworkError, "missing required key", false, true},
        {C::SessionNotInitialized, "SessionNotInitializedException", ErrorCode::SessionNotInitialized,
         "Session not initialized", false, false},
    };
    // Ties the table to the list of classes: a class added to that list fails here until the table
    // gets a row for it.
    ASSERT_EQ(rows.size(), kAllNetworkFailureClass.size());
    const HttpFailure failure{HttpFailureKind::AnswerNotReadable, "missing required key", {}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expectedName);
        auto error = failedExchangeError(failure, row.failureClass, "/v2/status");
        EXPECT_TRUE(error.isNetwork());
        EXPECT_EQ(error.exception()->simpleName(), row.expectedName);
        EXPECT_EQ(ErrorCodeCompanion::from(error.exception()), row.expectedCode);
        EXPECT_EQ(error.message(), row.expectedMessage);
        EXPECT_EQ(error.exception()->message(), row.expectedMessage);
        // The cast gives null for any other exception type, so a single comparison covers both the
        // rows that keep the path and those that must not.
        auto withPath = std::dynamic_pointer_cast<const MethodException>(error.exception());
        EXPECT_EQ(withPath != nullptr, row.keepsPath);
        if (withPath) {
            EXPECT_EQ(withPath->method(), "/v2/status");
        }
        // Casting a null cause gives null as well, so rows without a cause need no separate
        // branch.
        auto cause = std::dynamic_pointer_cast<const HttpFailureException>(error.exception()->cause());
        EXPECT_EQ(cause != nullptr, row.hasCause);
        if (cause) {
            EXPECT_EQ(cause->kind(), HttpFailureKind::AnswerNotReadable);
        }
    }
}

TEST(NetworkErrorTest, AFailureWithoutMessageIsDescribedByItsTextForm) {
    auto withMessage = networkError(std::make_shared<const Exception>("boom"));
    EXPECT_EQ(withMessage.message(), "boom");
    auto without = networkError(std::make_shared<const Exception>());
    // Without a message the error falls back to the text form of the exception, which here is its
    // qualified class name.
    EXPECT_EQ(without.message(), "com.corvanel.tazu.core.base.exceptions.Exception");
    EXPECT_TRUE(without.isNetwork());
}

}  // namespace
}  // namespace tazu::core
