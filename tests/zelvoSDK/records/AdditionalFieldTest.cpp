/*
 * Checks which name an additional field is sent under, and that its value passes through
 * unchanged.
 */
#include "zelvoSDK/records/AdditionalField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvoSDK {
namespace {

TEST(AdditionalField, GoesOutUnderTheTypeNameOrTheCustomName) {
    AdditionalField emailWithName(AdditionalFieldType::Email, "a@b.c");
    // Set on purpose on a type that has a name of its own: wireName must still give "email", since
    // a custom name counts only for the Custom type.
    emailWithName.serverName = "mail";
    struct Case {
        AdditionalField field;
        std::string wireName;
        std::string value;
    };
    // Spaces around a value are kept. A Custom field without a name goes out under an empty one,
    // not under "custom".
    const std::vector<Case> cases = {
        {AdditionalField(AdditionalFieldType::FirstName, " Ann "), "first_name", " Ann "},
        {emailWithName, "email", "a@b.c"},
        {AdditionalField::custom("loyalty_id", "42"), "loyalty_id", "42"},
        {AdditionalField::custom("email", "x"), "email", "x"},
        {AdditionalField::custom("", ""), "", ""},
        {AdditionalField(AdditionalFieldType::Custom, "v"), "", "v"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field.wireName(), c.wireName);
        EXPECT_EQ(c.field.value, c.value);
    }
    EXPECT_EQ(AdditionalField::custom("loyalty_id", "42").type, AdditionalFieldType::Custom);
    EXPECT_EQ(AdditionalField(AdditionalFieldType::Phone, "1").serverName, "");
}

}  // namespace
}  // namespace zelvoSDK
