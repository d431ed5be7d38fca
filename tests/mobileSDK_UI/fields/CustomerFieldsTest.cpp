/*
 * Checks how a customer text input validates, reports and describes itself, and how a form model
 * merges the reports of several inputs. Each test builds fake fields, hands them to input models
 * and drives those by calls such as appear(), setValue() and validate(); the results come back
 * through a callback as field, value and validity. Two verdicts are kept apart throughout:
 * isValid() says whether the value is acceptable, isFieldValid() whether the input shows an error.
 * Inputs on screen also listen to the shared default notification center, so one posted trigger
 * reaches them all.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "FieldFakes.h"
#include "Platform/NotificationCenter.h"
#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"
#include "mobileSDK_UI/fields/EmbeddedCustomerFieldsModel.h"
#include "mobileSDK_UI/fields/FieldCheck.h"

namespace mobileSDK_UI {
namespace {

using Report = std::tuple<std::string, std::string, bool>;

// The callback captures this, so a Reports object must outlive the models that hold its callback
// and must not be moved meanwhile. The tests declare it before the models, which are then
// destroyed first.
struct Reports {
    std::vector<Report> seen;
    CustomerTextFieldModel::OnValueChanged callback() {
        return [this](const std::shared_ptr<const CustomerField>& field, const std::string& value, bool valid) {
            seen.emplace_back(field->name(), value, valid);
        };
    }
};

// The name is left at the fake's default, which the tests expect to be "phone"; tests with a
// second field must set fieldName, as reports are told apart by name.
std::shared_ptr<test::FakeCustomerField> field(bool required, std::optional<ValidationMethod> rule = std::nullopt) {
    auto made = std::make_shared<test::FakeCustomerField>();
    made->required = required;
    made->rule = std::move(rule);
    return made;
}

TEST(CustomerTextField, ValidationTable) {
    // Accepts the empty string too, since find_first_not_of then returns npos. A failure on empty
    // text therefore comes from the required check, not from this rule.
    const ValidationMethod digitsOnly = [](const std::string& v) { return v.find_first_not_of("0123456789") == std::string::npos; };
    const std::string required = localizedText(L::MessageRequiredField);
    struct Row {
        bool isRequired;
        std::optional<std::string> message;
        QString text;
        // Passed to validate() as its second argument. It spares an empty required input its
        // error, but not a filled one: "" gives fieldValid true, "12a" gives false.
        bool initial;
        // isValid, isFieldValid, hint, reported value
        bool valid;
        bool fieldValid;
        std::string hint;
        std::string reported;
    };
    // Blank text counts as empty, so "  \n" is reported as "" and fails as required. An optional
    // empty field passes yet still carries the required hint, so a hint alone doesn't mean an
    // error.
    const Row rows[] = {
        {true, std::nullopt, "", true, false, true, required, ""},
        {true, std::nullopt, "", false, false, false, required, ""},
        {true, std::nullopt, "  \n", false, false, false, required, ""},
        {false, std::nullopt, "", false, true, true, required, ""},
        {true, std::nullopt, " 123 ", false, true, true, "", "123"},
        {true, "Digits please", "12a", true, false, false, "Digits please", "12a"},
        {true, std::nullopt, "12a", false, false, false, "Invalid phone number", "12a"},  // the text of its key
    };
    for (const auto& row : rows) {
        auto customer = field(row.isRequired, digitsOnly);
        customer->message = row.message;
        Reports reports;
        CustomerTextFieldModel input(row.text, customer, customerInputSettings(CustomerInputKind::Text), reports.callback());
        input.validate(row.text, row.initial);
        EXPECT_EQ(input.isValid(), row.valid) << row.text.toStdString();
        EXPECT_EQ(input.isFieldValid(), row.fieldValid) << row.text.toStdString();
        EXPECT_EQ(input.hint(), row.hint) << row.text.toStdString();
        // Comparing the whole list also proves that constructing the model reports nothing and
        // that validate() reports exactly once.
        EXPECT_EQ(reports.seen, (std::vector<Report>{{"phone", row.reported, row.valid}})) << row.text.toStdString();
        // The typed text keeps its blanks.
        EXPECT_EQ(input.value(), row.text);
    }
}

TEST(CustomerTextField, OneCheckPerWriteCommitAndTrigger) {
    Reports reports;
    CustomerTextFieldModel input("", field(true), customerInputSettings(CustomerInputKind::Tel), reports.callback());
    input.appear();
    EXPECT_TRUE(input.isFieldValid());
    input.setValue("1");
    input.setValue("1");
    input.commit();
    // One report from appear(), one from each setValue() and one from commit(). Writing the same
    // "1" again is not filtered out.
    EXPECT_EQ(reports.seen.size(), 4U);

    input.setValue("");
    platform::NotificationCenter::defaultCenter().post(kValidationTriggerNotification);
    EXPECT_EQ(reports.seen.size(), 6U);
    EXPECT_EQ(reports.seen.back(), (Report{"phone", "", false}));
    EXPECT_FALSE(input.isFieldValid());
    EXPECT_EQ(input.hint(), localizedText(L::MessageRequiredField));

    input.disappear();
    platform::NotificationCenter::defaultCenter().post(kValidationTriggerNotification);
    // The count stays at 6 because an input that has disappeared no longer reacts to the trigger.
    EXPECT_EQ(reports.seen.size(), 6U);
}

TEST(CustomerTextField, TriggerMakesEveryInputOnScreenShowItsError) {
    Reports reports;
    auto other = field(true);
    other->fieldName = "email";
    CustomerTextFieldModel phone("", field(true), customerInputSettings(CustomerInputKind::Tel), reports.callback());
    CustomerTextFieldModel email("", other, customerInputSettings(CustomerInputKind::Email), reports.callback());
    phone.appear();
    email.appear();
    EXPECT_TRUE(phone.isFieldValid() && email.isFieldValid());
    platform::NotificationCenter::defaultCenter().post(kValidationTriggerNotification);
    EXPECT_FALSE(phone.isFieldValid());
    EXPECT_FALSE(email.isFieldValid());
    // Two reports from appearing and two from the single trigger.
    EXPECT_EQ(reports.seen.size(), 4U);
}

// Text present from the start gets no grace: "12" fails the length rule as soon as the input
// appears. After the correction the hint keeps its text, and only isFieldValid() tells whether to
// show it.
TEST(CustomerTextField, PrefilledRejectedValueShowsAtOnceAndCorrectionHidesIt) {
    auto customer = field(true, [](const std::string& v) { return v.size() == 3; });
    customer->message = "Three characters";
    CustomerTextFieldModel input("12", customer, customerInputSettings(CustomerInputKind::Text), {});
    input.appear();
    EXPECT_FALSE(input.isFieldValid());
    input.setValue("123");
    EXPECT_TRUE(input.isFieldValid());
    EXPECT_EQ(input.hint(), "Three characters");
}

// The first non-empty text wins, in the order placeholder, hint, label. An empty string is skipped
// just like an absent one.
TEST(CustomerTextField, InputSaysWhatItWantsFromPlaceholderHintOrLabel) {
    struct Row {
        std::optional<std::string> placeholder;
        std::optional<std::string> hint;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"+44 ...", "Your phone", "+44 ..."},
        {std::nullopt, "Your phone", "Your phone"},
        {"", "Your phone", "Your phone"},
        {std::nullopt, std::nullopt, "Phone number"},  // a provider's field may carry only its label
        {"", "", "Phone number"},
    };
    for (const auto& row : rows) {
        auto customer = field(true);
        customer->labelText = "Phone number";
        customer->placeholderText = row.placeholder;
        customer->hintText = row.hint;
        CustomerTextFieldModel input("", customer, customerInputSettings(CustomerInputKind::Text), {});
        EXPECT_EQ(input.placeholder(), row.expected) << row.placeholder.value_or("-") << " / " << row.hint.value_or("-");
    }
}

struct Additional final : AdditionalField {
    Additional(std::string n, std::string v) : n_(std::move(n)), v_(std::move(v)) {}
    std::string name() const override { return n_; }
    std::string value() const override { return v_; }
    std::string n_, v_;
};

TEST(EmbeddedCustomerFields, PrefillPrefersTypedValuesThenTheMerchants) {
    auto phone = field(true);
    auto email = field(true);
    email->fieldName = "email";
    auto city = field(false);
    city->fieldName = "city";
    const EmbeddedCustomerFieldsModel model(
        {phone, email, city},
        {std::make_shared<Additional>("phone", "merchant phone"), std::make_shared<Additional>("email", "m@x.io"),
         std::make_shared<Additional>("zip", "ignored")},
        {{"email", ""}, {"Phone", "other case"}}, {});
    EXPECT_EQ(model.initialText(*phone), "merchant phone");
    EXPECT_EQ(model.initialText(*email), "");
    EXPECT_EQ(model.initialText(*city), "");
}

TEST(EmbeddedCustomerFields, EveryReportGivesAllValuesAndOneFlag) {
    std::vector<std::pair<std::vector<FieldValue>, bool>> calls;
    auto phone = field(true);
    auto city = field(false);
    city->fieldName = "city";
    // Both input callbacks below hold this model by reference, so it has to be declared before
    // them.
    EmbeddedCustomerFieldsModel model({phone, city}, {}, {},
                                      [&](const std::vector<FieldValue>& values, bool allValid) { calls.emplace_back(values, allValid); });
    CustomerTextFieldModel phoneInput("", phone, customerInputSettings(CustomerInputKind::Tel),
                                      [&](const auto& f, const auto& v, bool ok) { model.fieldValueChanged(f, v, ok); });
    CustomerTextFieldModel cityInput("", city, customerInputSettings(CustomerInputKind::Text),
                                     [&](const auto& f, const auto& v, bool ok) { model.fieldValueChanged(f, v, ok); });
    phoneInput.appear();
    cityInput.appear();
    ASSERT_EQ(calls.size(), 2U);
    // Values follow the order of the field list, not of the reports. The flag is false because the
    // required phone is empty, while the optional city passes.
    EXPECT_EQ(calls.back(), (std::pair{std::vector<FieldValue>{{"phone", ""}, {"city", ""}}, false}));
    phoneInput.setValue(" 123 ");
    phoneInput.setValue("1234");
    // The newer phone value replaces " 123 " instead of adding an entry, and city keeps its last
    // reported value although only phone changed.
    EXPECT_EQ(calls.back(), (std::pair{std::vector<FieldValue>{{"phone", "1234"}, {"city", ""}}, true}));
    EXPECT_EQ(calls.size(), 4U);
}

}  // namespace
}  // namespace mobileSDK_UI
