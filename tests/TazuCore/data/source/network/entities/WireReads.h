#pragma once

// Table-driven reading of answer records: each row is an answer text and either the record as
// written back (its canonical form: what was understood, unknown keys gone) or a piece of the
// error message the read must fail with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/utils/json/Json.h"

namespace tazu::core::test {

struct WireRead {
    std::string what;
    std::string input;
    std::string writtenBack;        // when the read succeeds
    std::string errorContains = {};  // non-empty: the read must fail with this in its message
};

template <typename R>
void expectReads(const std::vector<WireRead>& rows) {
    const Json json;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto result = json.decodeFromString<R>(row.input);
        if (row.errorContains.empty()) {
            ASSERT_TRUE(result.ok()) << result.error().message;
            EXPECT_EQ(json.encodeToString(*result), row.writtenBack);
        } else {
            ASSERT_FALSE(result.ok()) << "read as " << json.encodeToString(*result);
            EXPECT_NE(result.error().message.find(row.errorContains), std::string::npos) << result.error().message;
        }
    }
}

}  // namespace tazu::core::test
