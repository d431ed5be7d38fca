/*
 * Checks that a Response holds either a value or an error, and that an error survives the move to
 * a Response of another value type. lengthOf stands for the layer in between: it passes an error
 * on and otherwise computes a new value.
 */
#include "TazuCore/base/Response.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TazuCore/base/exceptions/Exceptions.h"

namespace tazu::core {
namespace {

// A repository passes an error up unchanged into a Response of another value type.
Response<int> lengthOf(const Response<std::string>& text) {
    // The error converts implicitly into a Response<int>. Returning here also keeps data() from
    // being read on a failed response.
    if (const auto* error = text.errorOrNull()) return *error;
    return Response<int>::success(static_cast<int>(text.data().size()));
}

TEST(Response, SuccessCarriesItsValue) {
    auto ok = Response<std::string>::success("abc");
    EXPECT_TRUE(ok.isSuccess());
    EXPECT_FALSE(ok.isError());
    EXPECT_EQ(ok.data(), "abc");
    // A null error is what sends lengthOf on to the value, so "abc" yields 3 below.
    EXPECT_EQ(ok.errorOrNull(), nullptr);
    EXPECT_EQ(lengthOf(ok).data(), 3);
    EXPECT_TRUE(Response<Unit>::success(Unit{}).isSuccess());
}

TEST(Response, ErrorsKeepKindFailureAndMessageAcrossValueTypes) {
    auto failure = std::make_shared<NetworkIsNotAvailableException>();
    struct Row {
        ResponseError error;
        ResponseError::Kind kind;
        std::optional<std::string> message;
    };
    // The general error is built without a text and must stay without one, even though its failure
    // carries a message.
    const Row rows[] = {
        {ResponseError::network(failure, failure->errorText()), ResponseError::Kind::Network,
         "Network is not available for http request"},
        {ResponseError::general(failure), ResponseError::Kind::General, std::nullopt},
    };
    for (const auto& row : rows) {
        Response<int> converted = lengthOf(Response<std::string>(row.error));
        // error() is read next, so the test stops here if the conversion produced a success.
        ASSERT_TRUE(converted.isError());
        EXPECT_EQ(converted.error().kind(), row.kind);
        EXPECT_EQ(converted.error().isNetwork(), row.kind == ResponseError::Kind::Network);
        EXPECT_EQ(converted.error().exception(), failure);
        EXPECT_EQ(converted.error().message(), row.message);
    }
}

}  // namespace
}  // namespace tazu::core
