/*
 * Maps customer fields read from JSON and checks their error texts, defaults and options. The
 * helper field decodes the JSON, and texts supplies the translation map handed to the mapper's
 * constructor. For each field, transform picks an error key from the validator name and takes the
 * message from that map; a null map is accepted too.
 */
#include "TazuCore/mappers/customer/CustomerFieldsMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

// A fatal ASSERT cannot be used in a function that returns a value, so a failed read is recorded
// with its text and an empty field is returned. That keeps the missing result from being
// dereferenced.
ApiInitCustomerField field(std::string_view text) {
    auto read = Json().decodeFromString<ApiInitCustomerField>(text);
    EXPECT_TRUE(read.ok()) << text;
    return read.ok() ? *read : ApiInitCustomerField{};
}

// The key message_general_invalid is left out on purpose, so a field that falls back to it ends up
// with no error text.
std::shared_ptr<const TranslationMap> texts() {
    auto map = std::make_shared<TranslationMap>();
    map->put("message_invalid_email", std::string("Enter a valid e-mail"));
    map->put("message_invalid_phone",
             std::make_shared<const LinkMessage>("Enter a valid phone, see the rules", std::nullopt));
    // A link message without words: the Birthday row finds this key but still gets no text.
    map->put("message_invalid_date_of_birth", std::make_shared<const LinkMessage>(std::nullopt, std::nullopt));
    return map;
}

TEST(CustomerFieldsMapper, ValidatorNameSelectsTheErrorKeyAndItsText) {
    struct Row {
        std::optional<std::string> validator;
        std::string key;
        std::optional<std::string> errorMessage;
        bool hasValidator;
    };
    // The error key and the validator are chosen separately. String255 has a validator yet shares
    // the general key with unknown names, while email in lower case matches nothing, since names
    // are compared with their case.
    const std::vector<Row> rows{
        {"Email", "message_invalid_email", "Enter a valid e-mail", true},
        // A server text with links where a plain one belongs: its words serve.
        {"MobilePhone", "message_invalid_phone", "Enter a valid phone, see the rules", true},
        {"Birthday", "message_invalid_date_of_birth", std::nullopt, true},
        {"String255", "message_general_invalid", std::nullopt, true},
        {"email", "message_general_invalid", std::nullopt, false},
        {"", "message_general_invalid", std::nullopt, false},
        {std::nullopt, "message_general_invalid", std::nullopt, false},
    };
    const CustomerFieldsMapper mapper(texts());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.validator.value_or("(absent)"));
        ApiInitCustomerField api;
        api.name = "f";
        api.validator = row.validator;
        const auto mapped = mapper.transform(api);
        EXPECT_EQ(mapped->errorMessageKey, row.key);
        EXPECT_EQ(mapped->errorMessage, row.errorMessage);
        // The name is kept as the server gave it even when no validator matches, so an empty name
        // stays empty and an absent one stays absent.
        EXPECT_EQ(mapped->validatorName, row.validator);
        EXPECT_EQ(mapped->validator != nullptr, row.hasValidator);
    }
}

TEST(CustomerFieldsMapper, AbsentKeysTakeTheirDefaults) {
    const auto bare = CustomerFieldsMapper(nullptr).transform(field(R"({"name":"first_name"})"));
    EXPECT_EQ(bare->name, "first_name");
    EXPECT_FALSE(bare->isRequired);
    EXPECT_FALSE(bare->isHidden);
    EXPECT_FALSE(bare->isTokenize);
    EXPECT_EQ(bare->serverType, FieldServerType::Text);
    // With no label in the JSON, the field's name takes its place.
    EXPECT_EQ(bare->label, "first_name");
    EXPECT_EQ(bare->hint, std::nullopt);
    EXPECT_EQ(bare->errorMessage, std::nullopt);
    EXPECT_EQ(bare->options, std::nullopt);

    const auto full = CustomerFieldsMapper(texts()).transform(field(
        R"({"name":"doc","required":true,"hidden":true,"tokenize":true,"verify":true,"type":"tel","hint":"h",)"
        R"("label":"","placeholder":"p","validator":"Email","options":[{"name":"a","value":"1"},{}]})"));
    EXPECT_TRUE(full->isRequired && full->isHidden && full->isTokenize);
    EXPECT_EQ(full->serverType, FieldServerType::Tel);
    EXPECT_EQ(full->hint, "h");
    EXPECT_EQ(full->label, "") << "an empty label is a label";
    EXPECT_EQ(full->placeholder, std::nullopt);
    // These checks are fatal because the lines after them dereference the optional and index into
    // the list.
    ASSERT_TRUE(full->options.has_value());
    ASSERT_EQ(full->options->size(), 2u);
    EXPECT_EQ((*full->options)[0]->value, "1");
    // The empty object in the JSON still becomes an option, one without a name, so the options
    // keep their number and places.
    EXPECT_EQ((*full->options)[1]->name, std::nullopt);

    // An unknown type falls back to Text, as an absent one does, instead of failing.
    EXPECT_EQ(CustomerFieldsMapper(nullptr).transform(field(R"({"name":"n","type":"colour"})"))->serverType,
              FieldServerType::Text);
}

}  // namespace
}  // namespace tazu::core
