/*
 * Loads a sample QML form over an EmbeddedCustomerFields object, drives it with key events in a
 * shown window, and renders it in the light and dark schemes. The fixture holds the QML engine and
 * records what the change callback last reported, so a test can compare the text on screen with
 * the values handed to the host. The form gets the fields object as a raw pointer in an initial
 * property, so that object has to outlive the form.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "DefaultScheme.h"
#include "FieldFakes.h"
#include "Platform/NotificationCenter.h"
#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"
#include "tests/mobileSDK_UI/fields/FindItem.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

using test::findItem;

const QUrl kSample = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/CustomerFieldsSample.qml"));

// The members are set before the field is returned as a pointer to const. What is not set here
// keeps the fake's defaults: required, with no rule and no error message.
std::shared_ptr<const CustomerField> customerField(std::string name, FieldServerType kind, std::string placeholder) {
    auto field = std::make_shared<test::FakeCustomerField>();
    field->fieldName = std::move(name);
    field->kind = kind;
    field->placeholderText = std::move(placeholder);
    return field;
}

class CustomerFieldsView : public ::testing::Test {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    // The scheme is set through a static call, so a dark one left behind by a rendering test would
    // carry over into the next test.
    void TearDown() override { test::installDefaultScheme(false); }

    // The callback captures the fixture, so the returned object must not outlive it. The test
    // keeps it in a local, which is gone before the fixture is.
    std::unique_ptr<EmbeddedCustomerFields> makeFields() {
        return std::make_unique<EmbeddedCustomerFields>(
            std::vector{customerField("phone", FieldServerType::Tel, "Phone"),
                        customerField("birthday", FieldServerType::Date, "Date of birth"),
                        customerField("secret", FieldServerType::Password, "Password")},
            std::vector<std::shared_ptr<const AdditionalField>>{}, std::vector<FieldValue>{},
            [this](const std::vector<FieldValue>& values, bool allValid) {
                lastValues = values;
                lastAllValid = allValid;
                ++calls;
            });
    }

    QQmlEngine engine;
    std::vector<FieldValue> lastValues;
    bool lastAllValid = true;
    int calls = 0;
};

TEST_F(CustomerFieldsView, TypesIntoFieldsByKindAndTheTriggerShowsEveryError) {
    auto fields = makeFields();
    QQmlComponent component(&engine, kSample);
    // Declared after the fields, so the form is destroyed before the object it points to. The
    // visual parent set below does not take ownership of it.
    std::unique_ptr<QQuickItem> form(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"fields", QVariant::fromValue(fields.get())}})));
    ASSERT_NE(form, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(360, 300);
    form->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The three fields have reported before any key is pressed. lastAllValid starts as true, so
    // reading false here proves that the callback wrote it.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(lastAllValid);
    // Looks up the field's row by its name first, because the inner object name is the same in
    // each row. The row must exist, since findItem reads its root at once.
    const auto input = [&](const char* name) {
        return findItem(findItem(form.get(), QString::fromLatin1(name)), QStringLiteral("textInput"));
    };
    input("phone")->forceActiveFocus();
    // Of the seven keys the plus and the blank are refused, which leaves the digits 4, 9, 3, 0 and
    // 1.
    for (const char key : std::string("+49 301")) QTest::keyClick(&window, key);
    EXPECT_EQ(input("phone")->property("text").toString(), "49301");
    // One report per accepted keystroke; the refused ones report nothing.
    EXPECT_EQ(calls, 3 + 5);
    input("birthday")->forceActiveFocus();
    // The first eight digits fill the date and the dashes appear by themselves; the ninth finds it
    // full and is refused.
    for (const char key : std::string("010219901")) QTest::keyClick(&window, key);
    EXPECT_EQ(input("birthday")->property("text").toString(), "01-02-1990");
    // 2 is TextInput.Password in Qt Quick's echo modes.
    EXPECT_EQ(input("secret")->property("echoMode").toInt(), 2);

    input("phone")->forceActiveFocus();
    auto* secretMessage = findItem(findItem(form.get(), QStringLiteral("secret")), QStringLiteral("message"));
    EXPECT_FALSE(secretMessage->isVisible());
    // No events are processed between the post and the next check, so the message has to appear
    // within this call.
    platform::NotificationCenter::defaultCenter().post("ValidationTriggerNotification");
    EXPECT_TRUE(secretMessage->isVisible());
    EXPECT_EQ(lastValues, (std::vector<FieldValue>{{"phone", "49301"}, {"birthday", "01-02-1990"}, {"secret", ""}}));
    EXPECT_FALSE(lastAllValid);
}

TEST_F(CustomerFieldsView, Renders) {
    // A pre-filled value that its rule rejects shows its error at once.
    auto phone = std::make_shared<test::FakeCustomerField>();
    phone->kind = FieldServerType::Tel;
    phone->placeholderText = "Phone";
    // The pre-filled "4930" has four characters where six are needed, so the error shows without
    // any typing. It reaches this field because fieldName keeps its default "phone".
    phone->rule = [](const std::string& value) { return value.size() >= 6; };
    phone->message = "Enter the whole phone number";
    auto fields = std::make_unique<EmbeddedCustomerFields>(
        std::vector<std::shared_ptr<const CustomerField>>{phone, customerField("birthday", FieldServerType::Date, "Date of birth"),
                                                          customerField("secret", FieldServerType::Password, "Password")},
        std::vector<std::shared_ptr<const AdditionalField>>{},
        std::vector<FieldValue>{{"phone", "4930"}, {"birthday", "01-02-1990"}},
        [](const std::vector<FieldValue>&, bool) {});
    EXPECT_TRUE(zelvo::test::renderLightAndDark(engine, kSample, {{"fields", QVariant::fromValue(fields.get())}},
                                                QSize(360, 300), QStringLiteral("customer-fields"), test::installDefaultScheme));
}

}  // namespace
}  // namespace mobileSDK_UI
