/*
 * Pins the table of error codes and the two look-ups that lead into it, one by exception name and
 * one by failure object. kCodes holds the expected table; the first test walks it in step with
 * kAllErrorCode and checks the names in both directions. The other two tests feed single inputs to
 * ErrorCodeCompanion::from, including ones that must fall back to Unknown.
 */
#include "TazuCore/base/ErrorCode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"

namespace tazu::core {
namespace {

// One expected table row. The exception name is spelled out because it can't be derived from the
// code: ServerApiError pairs with "ServerApiException", and PaymentMethodNotAvailable with
// "PaymentMethodDoesNotExist". A new code needs a row here at the same position as in the enum.
struct CodeRow {
    ErrorCode code;
    std::string name;
    std::string exported;
    std::string exceptionName;  // empty: none
};

// Declaration order is the mirrored position 0..18.
const std::vector<CodeRow> kCodes = {
    {ErrorCode::ServerUnauthorized, "SERVER_UNAUTHORIZED", "serverUnauthorized", "ServerUnauthorizedException"},
    {ErrorCode::ServerMethodNotFound, "SERVER_METHOD_NOT_FOUND", "serverMethodNotFound", "ServerMethodNotFoundException"},
    {ErrorCode::ServerApiError, "SERVER_API_ERROR", "serverApiError", "ServerApiException"},
    {ErrorCode::ServerContentParsingError, "SERVER_CONTENT_PARSING_ERROR", "serverContentParsingError",
     "ServerContentParsingException"},
    {ErrorCode::NetworkError, "NETWORK_ERROR", "networkError", "NetworkException"},
    {ErrorCode::NetworkIsNotAvailable, "NETWORK_IS_NOT_AVAILABLE", "networkIsNotAvailable",
     "NetworkIsNotAvailableException"},
    {ErrorCode::NetworkTimeout, "NETWORK_TIMEOUT", "networkTimeout", "NetworkTimeoutException"},
    {ErrorCode::PaymentRequestTypeNotExist, "PAYMENT_REQUEST_TYPE_NOT_EXIST", "paymentRequestTypeNotExist",
     "PaymentRequestTypeNotExistException"},
    {ErrorCode::PaymentMethodNotAvailable, "PAYMENT_METHOD_NOT_AVAILABLE", "paymentMethodNotAvailable",
     "PaymentMethodDoesNotExist"},
    {ErrorCode::PaymentAlreadyExist, "PAYMENT_ALREADY_EXIST", "paymentAlreadyExist", "PaymentAlreadyExistException"},
    {ErrorCode::PaymentHasFinalStatus, "PAYMENT_HAS_FINAL_STATUS", "paymentHasFinalStatus",
     "PaymentHasFinalStatusException"},
    {ErrorCode::PaymentNotFound, "PAYMENT_NOT_FOUND", "paymentNotFound", "PaymentNotFoundException"},
    {ErrorCode::PaymentTokenNotExist, "PAYMENT_TOKEN_NOT_EXIST", "paymentTokenNotExist", "PaymentTokenNotExistException"},
    {ErrorCode::CustomerIdNotExist, "CUSTOMER_ID_NOT_EXIST", "customerIdNotExist", "CustomerIdNotExistException"},
    {ErrorCode::ClarificationFieldsError, "CLARIFICATION_FIELDS_ERROR", "clarificationFieldsError",
     "ClarificationFieldsException"},
    {ErrorCode::SessionNotInitialized, "SESSION_NOT_INITIALIZED", "sessionNotInitialized",
     "SessionNotInitializedException"},
    {ErrorCode::IllegalArguments, "ILLEGAL_ARGUMENTS", "illegalArguments", "IllegalArgumentException"},
    {ErrorCode::IllegalState, "ILLEGAL_STATE", "illegalState", "IllegalStateException"},
    {ErrorCode::Unknown, "UNKNOWN", "unknown", ""},
};

TEST(ErrorCode, EntriesInMirroredOrderWithTheirNames) {
    // Stops the test on a size mismatch, since the loop uses one index for both tables and would
    // read past the end of a shorter kAllErrorCode.
    ASSERT_EQ(kAllErrorCode.size(), kCodes.size());
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        SCOPED_TRACE(kCodes[i].name);
        EXPECT_EQ(kAllErrorCode[i], kCodes[i].code);
        // The numeric value must equal the position, from 0 for ServerUnauthorized to 18 for
        // Unknown. Inserting a code in the middle shifts the values after it and fails here.
        EXPECT_EQ(static_cast<std::size_t>(kCodes[i].code), i);
        EXPECT_EQ(name(kCodes[i].code), kCodes[i].name);
        EXPECT_EQ(exportedName(kCodes[i].code), kCodes[i].exported);
        // Unknown is the one row without an exception name. The code must then give no value at
        // all, which differs from giving an empty string.
        if (kCodes[i].exceptionName.empty()) {
            EXPECT_FALSE(exceptionName(kCodes[i].code).has_value());
        } else {
            EXPECT_EQ(exceptionName(kCodes[i].code), kCodes[i].exceptionName);
            // The way back: the exception name must lead to the code it came from. Unknown has no
            // such name, so it is left out of this round trip.
            EXPECT_EQ(ErrorCodeCompanion::from(kCodes[i].exceptionName), kCodes[i].code);
        }
    }
    // Compares addresses, so values() has to return a reference to the one table and not a copy
    // with equal contents.
    EXPECT_EQ(&ErrorCodeCompanion::values(), &kAllErrorCode);
}

TEST(ErrorCode, FromNameMatchesExactlyOrGivesUnknown) {
    // Near misses must not match: different case, a trailing space, an empty text. The look-up
    // takes exception names and not code names, which is why "PaymentMethodNotAvailable" gives
    // Unknown while "PaymentMethodDoesNotExist" finds the code. "UNKNOWN" ends at the right code
    // too, but through the fallback.
    const std::vector<std::pair<std::string, ErrorCode>> rows = {
        {"NetworkTimeoutException", ErrorCode::NetworkTimeout},
        {"networktimeoutexception", ErrorCode::Unknown},
        {"", ErrorCode::Unknown},
        {"UNKNOWN", ErrorCode::Unknown},
        {"NetworkTimeoutException ", ErrorCode::Unknown},
        {"PaymentMethodNotAvailable", ErrorCode::Unknown},
        {"PaymentMethodDoesNotExist", ErrorCode::PaymentMethodNotAvailable},
    };
    for (const auto& [text, expected] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorCodeCompanion::from(std::string_view(text)), expected);
    }
}

// A failure of a type of its own that derives from a known one.
class ProxyFailure : public NetworkException {
public:
    ProxyFailure() : NetworkException(nullptr) {}
    // Gives a name that no row of kCodes lists, although the base class NetworkException has a row
    // of its own.
    std::string_view simpleName() const override { return "ProxyFailure"; }
};

// A failure is mapped by what it is itself, not by what it derives from. ProxyFailure is a
// NetworkException, yet it must come out as Unknown and not as NetworkError. A subclass therefore
// gets a code of its own only through a table entry.
TEST(ErrorCode, FromFailureMatchesTheDynamicTypeOnly) {
    // One cause serves several rows; being a plain Exception, it would give Unknown if the look-up
    // followed the cause instead of the outer failure.
    const auto cause = std::make_shared<Exception>("socket closed");
    // The first 18 rows cover each code that has an exception, in enum order. The last three cover
    // the fallback: a plain Exception, an unlisted subclass and a null pointer.
    const std::vector<std::pair<ThrowablePtr, ErrorCode>> rows = {
        {std::make_shared<ServerUnauthorizedException>("/v2/init"), ErrorCode::ServerUnauthorized},
        {std::make_shared<ServerMethodNotFoundException>("/v2/init"), ErrorCode::ServerMethodNotFound},
        {std::make_shared<ServerApiException>("{}", cause), ErrorCode::ServerApiError},
        {std::make_shared<ServerContentParsingException>("/v2/init", cause), ErrorCode::ServerContentParsingError},
        {std::make_shared<NetworkException>(cause), ErrorCode::NetworkError},
        {std::make_shared<NetworkIsNotAvailableException>(), ErrorCode::NetworkIsNotAvailable},
        {std::make_shared<NetworkTimeoutException>("/v2/status", cause), ErrorCode::NetworkTimeout},
        {std::make_shared<PaymentRequestTypeNotExistException>(), ErrorCode::PaymentRequestTypeNotExist},
        {std::make_shared<PaymentMethodDoesNotExist>("card"), ErrorCode::PaymentMethodNotAvailable},
        {std::make_shared<PaymentAlreadyExistException>("p1"), ErrorCode::PaymentAlreadyExist},
        {std::make_shared<PaymentHasFinalStatusException>("p1"), ErrorCode::PaymentHasFinalStatus},
        {std::make_shared<PaymentNotFoundException>("gone"), ErrorCode::PaymentNotFound},
        {std::make_shared<PaymentTokenNotExistException>(), ErrorCode::PaymentTokenNotExist},
        {std::make_shared<CustomerIdNotExistException>(), ErrorCode::CustomerIdNotExist},
        {std::make_shared<ClarificationFieldsException>("bad"), ErrorCode::ClarificationFieldsError},
        {std::make_shared<SessionNotInitializedException>(), ErrorCode::SessionNotInitialized},
        {std::make_shared<IllegalArgumentException>(), ErrorCode::IllegalArguments},
        {std::make_shared<IllegalStateException>("stuck"), ErrorCode::IllegalState},
        {std::make_shared<Exception>("plain"), ErrorCode::Unknown},
        {std::make_shared<ProxyFailure>(), ErrorCode::Unknown},
        {nullptr, ErrorCode::Unknown},
    };
    for (const auto& [failure, expected] : rows) {
        // The last row is null, so the trace text must not ask it for a name.
        SCOPED_TRACE(failure ? std::string(failure->simpleName()) : std::string("null"));
        EXPECT_EQ(ErrorCodeCompanion::from(failure), expected);
    }
}

}  // namespace
}  // namespace tazu::core
