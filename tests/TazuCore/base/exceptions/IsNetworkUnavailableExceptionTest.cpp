/*
 * Checks that the offline test recognises a failure by its type, and answers false for null.
 */
#include "TazuCore/base/exceptions/IsNetworkUnavailableException.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"

namespace tazu::core {
namespace {

TEST(IsNetworkUnavailableException, TrueOnlyForTheOfflineFailure) {
    struct Row {
        const char* name;
        ThrowablePtr throwable;
        bool expected;
    };
    // The second row has the more general network type and the third has the same text in a plain
    // Exception; both must be refused, so neither kinship nor wording is enough.
    const std::vector<Row> rows = {
        {"offline", std::make_shared<const NetworkIsNotAvailableException>(), true},
        {"other network failure", std::make_shared<const NetworkException>(nullptr), false},
        {"plain failure with the same text",
         std::make_shared<const Exception>("Network is not available for http request"), false},
        {"none", nullptr, false},
    };
    for (const auto& row : rows) EXPECT_EQ(isNetworkUnavailableException(row.throwable), row.expected) << row.name;
}

}  // namespace
}  // namespace tazu::core
