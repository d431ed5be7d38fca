/*
 * Checks that the default CompleteField has nothing set and that assigning value leaves the name
 * and label alone.
 */
#include "TazuCore/domain/entities/completefield/CompleteField.h"

#include <gtest/gtest.h>

#include <optional>

namespace tazu::core {
namespace {

TEST(CompleteField, DefaultHasNothingAndSettingTheValueKeepsTheRest) {
    const auto empty = CompleteField::default_();
    EXPECT_EQ(empty->name, std::nullopt);
    EXPECT_EQ(empty->defaultLabel, std::nullopt);
    EXPECT_EQ(empty->value, std::nullopt);

    CompleteField field("auth_code", "Authorisation code", "A1");
    field.value = "B2";
    EXPECT_EQ(field.value, "B2");
    EXPECT_EQ(field.name, "auth_code");
    EXPECT_EQ(field.defaultLabel, "Authorisation code");
    // Empty text is a value in its own right and must not turn into an absent one.
    field.value = "";
    EXPECT_EQ(field.value, "");
}

}  // namespace
}  // namespace tazu::core
