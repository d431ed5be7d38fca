/*
 * Converts field types to wire names and back: one table drives both directions, and a list of
 * near misses checks the fallback to Text.
 */
#include "TazuCore/domain/entities/customer/FieldServerType.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tazu::core {
namespace {

TEST(FieldServerType, EachWireNameSelectsItsEntryInDeclarationOrder) {
    struct Row {
        FieldServerType type;
        std::string_view name;
        std::string_view wire;
    };
    const std::vector<Row> table{
        {FieldServerType::Text, "TEXT", "text"},         {FieldServerType::Tel, "TEL", "tel"},
        {FieldServerType::Password, "PASSWORD", "password"}, {FieldServerType::File, "FILE", "file"},
        {FieldServerType::Textarea, "TEXTAREA", "textarea"}, {FieldServerType::Number, "NUMBER", "number"},
        {FieldServerType::Search, "SEARCH", "search"},   {FieldServerType::Url, "URL", "url"},
        {FieldServerType::Email, "EMAIL", "email"},      {FieldServerType::Date, "DATE", "date"},
    };
    // This has to stop the test, because the loop indexes kAllFieldServerType by table row and
    // would read past its end if it held fewer entries.
    ASSERT_EQ(kAllFieldServerType.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(kAllFieldServerType[i], table[i].type);
        EXPECT_EQ(name(table[i].type), table[i].name);
        EXPECT_EQ(value(table[i].type), table[i].wire);
        EXPECT_EQ(FieldServerTypeCompanion::from(table[i].wire), table[i].type);
    }
}

TEST(FieldServerType, AnyOtherTextFallsBackToText) {
    // The match is exact. A capital letter, a blank at either end or the entry name "EMAIL" all
    // miss "email" and give Text, with no error to tell them from a real "text".
    for (const std::string text : {"Email", " email", "email ", "EMAIL", "", "select", "checkbox", "phone"}) {
        SCOPED_TRACE("[" + text + "]");
        EXPECT_EQ(FieldServerTypeCompanion::from(text), FieldServerType::Text);
    }
}

}  // namespace
}  // namespace tazu::core
