/*
 * Checks which Content-Type values count as JSON: application/json itself and application subtypes
 * that end in +json, with parameters after a semicolon ignored. Application/JSON matches despite
 * its capitals. The suffix must close the subtype, so application/+json-not is refused, and
 * text/json fails on its main type.
 */
#include "TazuCore/network/features/JsonContentTypeMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(JsonContentTypeMatcherTest, TakesJsonAndApplicationPlusJsonTypesOnly) {
    struct Row {
        std::string contentType;
        bool expected;
    };
    std::vector<Row> rows{
        {"application/json", true},
        {"application/json; charset=utf-8", true},
        {"Application/JSON", true},
        {"application/problem+json; charset=utf-8", true},
        {"application/vnd.api+json", true},
        {"text/json", false},
        {"application/jsonx", false},
        {"application/json-patch", false},
        {"text/html", false},
        {"application/+json-not", false},
        {"", false},
    };
    JsonContentTypeMatcher matcher;
    for (const auto& row : rows) EXPECT_EQ(matcher.contains(row.contentType), row.expected) << row.contentType;
}

}  // namespace
}  // namespace tazu::core
