#include "TazuCore/validators/custom/CardHolderNameValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(CardHolderNameValidator, AcceptsEmbossedNamesOfAtLeastTwoWords) {
    struct Row {
        std::string value;
        bool valid;
    };
    const std::vector<Row> rows{
        {"John Smith", true},
        {"Jean-Luc O'Neil", true},
        {"J. R. Smith", true},
        {"Ab C", true},                                    // three characters without the space
        {"Jos\xC3\xA9 M\xC3\xBCller", true},               // José Müller
        {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w", true},  // Łukasz Żółw
        {"John  Smith", true},                             // two spaces: three words, one empty
        {"  John Smith  ", true},                          // trimmed first
        {"John", false},                                   // one word
        {"A B", false},                                    // two characters without the space
        {"John\tSmith", false},                            // only a plain space separates words
        {"John Smith2", false},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", false},  // Cyrillic
        {"Ann-Mary-Jo-Lee Smith", false},                  // three hyphens
        {"Ann-Mary-Jo Smith", true},
        {"J.R.R. Tolkien", false},                         // three full stops
        {"J.R. Tolkien", true},
        {"John_Smith Jr", false},
        {"\xC3\x97 Smith", false},                         // × sits between the admitted ranges
        {"\xC8\xA2 Smith", false},                         // U+0222 is left out of the ranges
    };
    const CardHolderNameValidator validator;
    for (const auto& row : rows) EXPECT_EQ(validator.isValid(row.value), row.valid) << row.value;
}

}  // namespace
}  // namespace tazu::core
