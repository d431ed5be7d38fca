/*
 * Checks copyWith and isMissingOrRejected on CustomerField. For copyWith, a table pairs each set
 * of changes with the same edit made by hand on a snapshot of the source, and the snapshot of the
 * copy must match. For isMissingOrRejected, a table gives the answer and also how often the
 * validator may be consulted. Both rely on validators from testing::acceptingOnlyOk, which are
 * told apart by address and count their calls.
 */
#include "TazuCore/domain/entities/customer/CustomerField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/TazuCore/domain/entities/customer/LambdaValidator.h"

namespace tazu::core {
namespace {

// The twelve fields that copyWith can replace.
struct Listed {
    std::string name;
    bool isRequired;
    bool isHidden;
    bool isTokenize;
    FieldServerType serverType;
    std::optional<std::string> hint;
    std::string label;
    std::optional<std::string> placeholder;
    std::optional<std::string> validatorName;
    // Not owned, and compared by address. The field or the fixture holding the shared pointer must
    // outlive the snapshot.
    const Validator* validator;
    std::optional<std::string> errorMessage;
    std::string errorMessageKey;
    // The defaulted comparison takes in each member, including ones added later, but listed must
    // then fill them too.
    bool operator==(const Listed&) const = default;
};

// The values are matched to the members of Listed by position. Swapping neighbours of the same
// type, such as the three flags, would compile and spoil the comparison.
Listed listed(const CustomerField& f) {
    return {f.name,        f.isRequired,    f.isHidden,         f.isTokenize, f.serverType,   f.hint,
            f.label,       f.placeholder,   f.validatorName,    f.validator.get(), f.errorMessage, f.errorMessageKey};
}

class CustomerFieldCopy : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so this validator must stay above
    // hiddenRequired, whose initialiser reads it.
    const std::shared_ptr<const Validator> emailCheck = testing::acceptingOnlyOk();
    // Accepts the same values as emailCheck but is a separate object, so the validator row can
    // tell a replaced pointer from a kept one.
    const std::shared_ptr<const Validator> phoneCheck = testing::acceptingOnlyOk();
    const CustomerField hiddenRequired{"email",
                                       true,
                                       true,
                                       false,
                                       FieldServerType::Email,
                                       "hint",
                                       "E-mail",
                                       "you@example.com",
                                       "email",
                                       emailCheck,
                                       "Wrong e-mail",
                                       "message_invalid_email",
                                       CustomerField::Options{CustomerFieldOption::fromNameWithValue("a", "b")}};
};

// Each row is checked against all twelve listed fields, so a change that spills over into another
// field fails as surely as one that is ignored.
TEST_F(CustomerFieldCopy, EachGivenArgumentReplacesItsFieldAndTheRestIsKept) {
    struct Row {
        const char* what;
        // A member that is not set means keep the old value. An empty text does count as given:
        // the label row replaces E-mail with an empty label.
        CustomerFieldChanges changes;
        // Makes on the expected snapshot the edit that the changes should cause, without going
        // through copyWith.
        std::function<void(Listed&)> expectedEdit;
    };
    const std::vector<Row> table{
        {"nothing given", {}, [](Listed&) {}},
        {"isHidden false", {.isHidden = false}, [](Listed& l) { l.isHidden = false; }},
        {"name", {.name = "phone"}, [](Listed& l) { l.name = "phone"; }},
        {"isRequired", {.isRequired = false}, [](Listed& l) { l.isRequired = false; }},
        {"isTokenize", {.isTokenize = true}, [](Listed& l) { l.isTokenize = true; }},
        {"serverType", {.serverType = FieldServerType::Tel}, [](Listed& l) { l.serverType = FieldServerType::Tel; }},
        {"hint", {.hint = "new hint"}, [](Listed& l) { l.hint = "new hint"; }},
        {"label", {.label = ""}, [](Listed& l) { l.label = ""; }},
        {"placeholder", {.placeholder = "+1"}, [](Listed& l) { l.placeholder = "+1"; }},
        {"validatorName", {.validatorName = "phone"}, [](Listed& l) { l.validatorName = "phone"; }},
        {"validator", {.validator = phoneCheck}, [this](Listed& l) { l.validator = phoneCheck.get(); }},
        {"errorMessage", {.errorMessage = "Wrong phone"}, [](Listed& l) { l.errorMessage = "Wrong phone"; }},
        {"errorMessageKey", {.errorMessageKey = "k"}, [](Listed& l) { l.errorMessageKey = "k"; }},
        {"two at once", {.isHidden = false, .label = "Phone"}, [](Listed& l) {
             l.isHidden = false;
             l.label = "Phone";
         }},
    };
    const Listed before = listed(hiddenRequired);
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        const auto copy = copyWith(hiddenRequired, row.changes);
        Listed expected = before;
        row.expectedEdit(expected);
        EXPECT_TRUE(listed(*copy) == expected);
        // The source has to stay as it was, since the later rows copy from it again.
        EXPECT_TRUE(listed(hiddenRequired) == before);
        EXPECT_NE(copy.get(), &hiddenRequired);
        // The copy is made to be shown, and the inputs show no choices.
        EXPECT_EQ(copy->options, std::nullopt);
        // The source does have an option, so the absence in the copy comes from copyWith dropping
        // it.
        EXPECT_TRUE(hiddenRequired.options.has_value());
    }
}

// An absent or empty value is settled by isRequired alone, without calling the validator. Any
// other value goes to the validator if there is one, for optional fields too, and a single space
// already counts as such a value. Being hidden changes nothing: a hidden required field without a
// value is still reported.
TEST(CustomerField, MustBeAskedForWhenRequiredAndEmptyOrWhenItsValidatorRejectsTheValue) {
    struct Row {
        const char* what;
        bool isRequired;
        bool isHidden;
        bool withValidator;
        std::optional<std::string> value;
        bool expected;
        // Tells apart rows with the same answer: an empty required value is reported with 0 calls,
        // a rejected one with 1.
        int validatorCalls;
    };
    const std::vector<Row> table{
        {"required, no value", true, false, false, std::nullopt, true, 0},
        {"required, empty value", true, false, true, "", true, 0},
        {"required and hidden, no value", true, true, false, std::nullopt, true, 0},
        {"required, value, no validator", true, false, false, "anything", false, 0},
        {"required, accepted value", true, false, true, "ok", false, 1},
        {"required, rejected value", true, false, true, "bad", true, 1},
        {"optional, no value", false, false, true, std::nullopt, false, 0},
        {"optional, empty value is never checked", false, false, true, "", false, 0},
        {"optional, rejected value", false, true, true, "bad", true, 1},
        {"optional, blank is not empty", false, false, true, " ", true, 1},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        // Obtained inside the loop because the expected counts are per row; a validator shared
        // between rows would carry its calls over.
        const auto check = testing::acceptingOnlyOk();
        // Without a validator the field gets a null pointer, but check still exists, so its count
        // can be read in every row and is expected to be 0.
        const CustomerField field("email", row.isRequired, row.isHidden, false, FieldServerType::Email, std::nullopt,
                                  "E-mail", std::nullopt, "email", row.withValidator ? check : nullptr, std::nullopt,
                                  "key", std::nullopt);
        EXPECT_EQ(field.isMissingOrRejected(row.value), row.expected);
        EXPECT_EQ(check->calls, row.validatorCalls);
    }
}

}  // namespace
}  // namespace tazu::core
