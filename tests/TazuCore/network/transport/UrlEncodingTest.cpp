#include "TazuCore/network/transport/UrlEncoding.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(UrlEncodingTest, FormBodiesKeepFieldOrderAndEncodeLikeHtmlForms) {
    struct Row {
        OrderedMap<std::string, std::string> fields;
        std::string expected;
    };
    std::vector<Row> rows{
        {{}, ""},
        {{{"timeout", "true"}}, "timeout=true"},
        {{{"MD", "B"}, {"TermUrl", "C"}, {"PaReq", "A"}}, "MD=B&TermUrl=C&PaReq=A"},
        {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
        {{{"TermUrl", "https://shop.test/return?a=1&b=2"}}, "TermUrl=https%3A%2F%2Fshop.test%2Freturn%3Fa%3D1%26b%3D2"},
        {{{"k", "a b+c*-._~"}}, "k=a+b%2Bc*-._%7E"},
        {{{"na me", "é"}}, "na+me=%C3%A9"},
        {{{"PaReq", "eJz/+=="}}, "PaReq=eJz%2F%2B%3D%3D"},
    };
    for (const auto& row : rows) EXPECT_EQ(formUrlEncode(row.fields), row.expected);
}

TEST(UrlEncodingTest, DecodingUndoesBothEncodingsAndKeepsBrokenEscapes) {
    struct Row {
        std::string text;
        bool plusAsSpace;
        std::string expected;
    };
    std::vector<Row> rows{
        {"a+b%20c", true, "a b c"},
        {"a+b%20c", false, "a+b c"},
        {"%C3%A9", true, "é"},
        {"100%", true, "100%"},
        {"%zz%4", true, "%zz%4"},
    };
    for (const auto& row : rows) EXPECT_EQ(decodeComponent(row.text, row.plusAsSpace), row.expected) << row.text;
}

}  // namespace
}  // namespace tazu::core
