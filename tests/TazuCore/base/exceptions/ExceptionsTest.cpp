/*
 * Fixes the exact texts and properties of the exception classes. The tests build failures directly
 * and compare message(), textForm() and errorText(), where a missing message and an empty one are
 * different cases. The last test throws a failure through raiseFailure and checks that the caught
 * ThrowableError still carries the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"

namespace tazu::core {
namespace {

const ThrowablePtr kCause = std::make_shared<Exception>("connection reset");
// Has no message, unlike kCause, so the rows can show what a failure does when its cause has
// nothing to say.
const ThrowablePtr kSilentCause = std::make_shared<Exception>();

struct MessageRow {
    ThrowablePtr failure;
    // No value means that the failure has no message, which is not the same as an empty text.
    std::optional<std::string> message;
};

TEST(Exceptions, MessagesAreExactlyTheSystemsTexts) {
    // Three patterns meet here. Some failures have a fixed text, some take their argument as the
    // text, and some borrow from the cause. ServerContentParsingException joins method and cause
    // message, prints "null" both for a silent cause and for no cause, and ends with a closing
    // brace that belongs to the expected text. NetworkTimeoutException repeats the cause's message
    // without the method, and PaymentMethodDoesNotExist has no message despite its argument.
    const std::vector<MessageRow> rows = {
        {std::make_shared<ServerUnauthorizedException>("/v2/init"), "Auth failure method: /v2/init"},
        {std::make_shared<ServerMethodNotFoundException>("/v2/status"), "Not found method: /v2/status"},
        {std::make_shared<ServerApiException>("{\"status\":\"error\"}", kCause), "{\"status\":\"error\"}"},
        {std::make_shared<ServerContentParsingException>("/v2/status", kCause),
         "Not possible to parse content from method: /v2/status - connection reset}"},
        {std::make_shared<ServerContentParsingException>("/v2/status", kSilentCause),
         "Not possible to parse content from method: /v2/status - null}"},
        {std::make_shared<ServerContentParsingException>("/v2/status", nullptr),
         "Not possible to parse content from method: /v2/status - null}"},
        {std::make_shared<NetworkTimeoutException>("/v2/init", kCause), "connection reset"},
        {std::make_shared<NetworkTimeoutException>("/v2/init", kSilentCause), std::nullopt},
        {std::make_shared<NetworkException>(kCause), "connection reset"},
        {std::make_shared<NetworkException>(nullptr), std::nullopt},
        {std::make_shared<NetworkIsNotAvailableException>(), "Network is not available for http request"},
        {std::make_shared<PaymentRequestTypeNotExistException>(), "Need specify concrete request type"},
        {std::make_shared<PaymentNotFoundException>("Payment object not found in status response"),
         "Payment object not found in status response"},
        {std::make_shared<PaymentTokenNotExistException>(), "Need specify token in PaymentInfo object"},
        {std::make_shared<CustomerIdNotExistException>(), "Need specify customer id in PaymentInfo object"},
        {std::make_shared<ClarificationFieldsException>("fields refused"), "fields refused"},
        {std::make_shared<SessionNotInitializedException>(), "Session not initialized"},
        {std::make_shared<IllegalArgumentException>(), std::nullopt},
        {std::make_shared<PaymentMethodDoesNotExist>("card"), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.failure->simpleName()));
        EXPECT_EQ(row.failure->message(), row.message);
    }
}

TEST(Exceptions, KeepTheirPropertiesAndCause) {
    ServerContentParsingException parsing("/v2/init", kCause);
    EXPECT_EQ(parsing.method(), "/v2/init");
    EXPECT_EQ(parsing.cause(), kCause);
    // The temporary lives until the end of the full expression, so body() can be compared here
    // even if it only refers into the exception.
    EXPECT_EQ(ServerApiException("body text", kCause).body(), "body text");
    EXPECT_EQ(NetworkTimeoutException("/v2/status", kCause).method(), "/v2/status");
    // A failure built without a cause reports null.
    EXPECT_EQ(ServerUnauthorizedException("/v2/init").cause(), nullptr);
    EXPECT_EQ(PaymentHasFinalStatusException("p-1").value(), "p-1");
}

TEST(Exceptions, TextFormAndErrorText) {
    // textForm is the qualified class name, followed by ": " and the message if there is one.
    // errorText is the message, or the text form when there is none. With an empty message the
    // text form keeps its trailing ": " and errorText is empty, so neither may treat an empty text
    // as missing.
    struct Row {
        ThrowablePtr failure;
        std::string textForm;
        std::string errorText;
    };
    const std::vector<Row> rows = {
        {std::make_shared<SessionNotInitializedException>(),
         "com.corvanel.tazu.core.base.exceptions.SessionNotInitializedException: Session not initialized",
         "Session not initialized"},
        {std::make_shared<IllegalArgumentException>(), "com.corvanel.tazu.core.base.exceptions.IllegalArgumentException",
         "com.corvanel.tazu.core.base.exceptions.IllegalArgumentException"},
        // An empty message is a message.
        {std::make_shared<Exception>(""), "com.corvanel.tazu.core.base.exceptions.Exception: ", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.textForm);
        EXPECT_EQ(row.failure->textForm(), row.textForm);
        EXPECT_EQ(row.failure->errorText(), row.errorText);
    }
}

TEST(Exceptions, ThrowableErrorCarriesTheRecord) {
    auto failure = std::make_shared<PaymentNotFoundException>("Payment not received from init request");
    try {
        raiseFailure(failure);
    } catch (const ThrowableError& error) {
        // The pointer itself must come through the throw, which keeps the failure's type and
        // properties available to the catcher.
        EXPECT_EQ(error.throwable(), failure);
        // what() shows the text form, class name included, and not the bare message. EXPECT_STREQ
        // compares the characters, not the pointers.
        EXPECT_STREQ(error.what(),
                     "com.corvanel.tazu.core.base.exceptions.PaymentNotFoundException: Payment not received from init "
                     "request");
        // Leaves the test on the expected path, so the line after the try block is reached only if
        // nothing was thrown.
        return;
    }
    FAIL() << "raiseFailure did not throw";
}

}  // namespace
}  // namespace tazu::core
