/*
 * Checks that ClarificationField::fromName fills in the name alone, leaving the validator null and
 * the validator name and default texts absent, so code using such a field must allow for both.
 */
#include "TazuCore/domain/entities/clarification/ClarificationField.h"

#include <gtest/gtest.h>

#include <optional>

namespace tazu::core {
namespace {

TEST(ClarificationField, FromNameHoldsOnlyTheNameAndNoValidator) {
    const auto field = ClarificationField::fromName("email");
    EXPECT_EQ(field->name, "email");
    EXPECT_EQ(field->validatorName, std::nullopt);
    EXPECT_EQ(field->validator, nullptr);
    EXPECT_EQ(field->defaultLabel, std::nullopt);
    EXPECT_EQ(field->defaultHint, std::nullopt);
    EXPECT_EQ(field->defaultPlaceholder, std::nullopt);
    EXPECT_EQ(field->defaultErrorMessage, std::nullopt);
}

}  // namespace
}  // namespace tazu::core
