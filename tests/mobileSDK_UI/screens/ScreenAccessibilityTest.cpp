/*
 * Checks what assistive technology reads on the customer fields, processing, success and decline
 * screens. The test prepares one RootState for each case and lists it in a table with the screen
 * to show, an action to perform and the accessible nodes expected afterwards. For each row
 * showScreen() loads the screen over a FakeRoot, the action runs, and expectTree() compares the
 * window with the list. The action has to come before the reading, because field messages depend
 * on where the focus is and has been.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QSignalSpy>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/screens/AccessibleTree.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

std::shared_ptr<const CustomerField> customerField(std::string name, std::string label, bool required,
                                                   FieldServerType kind = FieldServerType::Text) {
    auto field = std::make_shared<FakeCustomerField>();
    field->fieldName = std::move(name);
    // The label is copied here and moved on the next line; in the reverse order this would read a
    // string that had already been moved from.
    field->labelText = label;
    field->placeholderText = std::move(label);
    field->required = required;
    field->kind = kind;
    // A value passes from six characters on: "4930112" is accepted, while "49" and "Ann" are
    // refused with the message below.
    field->rule = [](const std::string& value) { return value.size() >= 6; };
    field->message = "Enter the whole number";
    return field;
}

// The screens of the flow after the payment-methods screen, over a root that holds a state,
// with their entrances run to their ends.
class FlowScreenAccessibility : public ScreenPictures {
protected:
    bool showScreen(ShownScreen& shown, RootState state, SDKScreen screen) {
        auto root = std::make_shared<FakeRoot>(std::move(state));
        // The screen receives only a plain pointer to the root, so shown keeps it alive; otherwise
        // the root would be destroyed when this function returns.
        shown.owner = root;
        QVariantMap screenProperties;
        if (screen == SDKScreen::SuccessResult || screen == SDKScreen::DeclineResult || screen == SDKScreen::Loading) {
            screenProperties.insert(QStringLiteral("startsAppearance"), false);
        }
        return shown.show(
            engine, kScreenSample,
            {{QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(root.get()))},
             {QStringLiteral("screenSource"), ViewFactory::screenSource(screen)},
             {QStringLiteral("screenProperties"), screenProperties}},
            1100);
    }
};

TEST_F(FlowScreenAccessibility, EachScreenReadsAsItShows) {
    installDefaultScheme(false);
    RootState customer = paidWithCard();
    // The payment is removed but the open method stays, because it is the key under which the
    // typed values are saved.
    customer.payment.reset();
    customer.customerFields = std::vector<std::shared_ptr<const CustomerField>>{
        customerField("phone", "Phone", true, FieldServerType::Tel), customerField("nickname", "Nickname", false)};
    FormData typed;
    // The first input has the focus, so its check waits until the customer leaves it; the
    // second shows its message at once.
    typed.customerFieldValues = {{"phone", "4930112"}, {"nickname", "Ann"}};
    customer.savedValues.insert_or_assign(*customer.currentMethod, typed);

    RootState processing;
    // The loading screen gets by with options alone, without a payment or an open method.
    processing.paymentOptions = std::make_shared<ScreenOptions>();

    RootState success = paidWithCard();
    success.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}};

    RootState decline = paidWithCard();
    // The payment is reachable only through a pointer to const, so a changed copy replaces it.
    auto declined = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*decline.payment));
    declined->message = "Insufficient funds on the card";
    decline.payment = declined;
    // The Decline carries no message, so the reason that is read out can only come from the
    // payment.
    decline.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, true}};

    // Phone typed too short, leaving the nickname untouched and empty.
    RootState shortPhone = customer;
    FormData shortTyped;
    shortTyped.customerFieldValues = {{"phone", "49"}};
    // The copied state already has an entry for this method, and insert_or_assign replaces it
    // whole. That is why "Ann" is gone and the nickname is empty.
    shortPhone.savedValues.insert_or_assign(*shortPhone.currentMethod, shortTyped);
    RootState untouched = customer;
    untouched.savedValues.clear();

    // An action returns false when an item it needs is not found, and the ASSERT in the loop then
    // ends the test.
    struct Row {
        const char* screen;
        RootState state;
        SDKScreen shown;
        // What a person does on the shown screen before it is read.
        std::function<bool(ShownScreen&)> act;
        std::vector<ExpectedNode> expected;
    };
    const auto nothing = [](ShownScreen&) { return true; };
    // The phone's message is told by a notification that shows for a moment once the next input
    // has the focus.
    const auto leaveThePhone = [](ShownScreen& shown) {
        QQuickItem* phone = shown.textInputOf("phone");
        QQuickItem* nickname = shown.textInputOf("nickname");
        // The search starts at the phone field, so the notice of another field cannot be picked up
        // by mistake.
        QQuickItem* notice = ShownScreen::findIn(shown.find("phone"), QStringLiteral("errorNotice"));
        if (phone == nullptr || nickname == nullptr || notice == nullptr) return false;
        phone->forceActiveFocus();
        // The window passes the key to the item with the focus, so the phone takes the focus
        // first. The added digit makes three characters, still fewer than the six the rule asks
        // for.
        QTest::keyClick(shown.window.get(), '5');
        // The spy has to exist before the focus moves, or it would miss the notice appearing. The
        // count of 2 below stands for one change to visible and one back to hidden.
        QSignalSpy toggled(notice, &QQuickItem::visibleChanged);
        nickname->forceActiveFocus();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(notice);
        // ASSERT macros work only in functions that return void, so this lambda reports through
        // EXPECT and its return value.
        EXPECT_EQ(toggled.count(), 2);
        EXPECT_TRUE(node && node->role() == QAccessible::Notification &&
                    node->text(QAccessible::Name) == QLatin1String("Enter the whole number"));
        return true;
    };
    // Return is pressed in the nickname while both inputs are empty. The focus is then expected on
    // the phone, which is the required field, together with "Required field".
    const auto returnInTheLastInput = [](ShownScreen& shown) {
        QQuickItem* nickname = shown.textInputOf("nickname");
        if (nickname == nullptr) return false;
        nickname->forceActiveFocus();
        QTest::keyClick(shown.window.get(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    };
    // The expected list need not name every node: the second and third rows leave out the heading
    // that the first row finds on the same screen. In the first row the phone passes its rule and
    // reads "Required", while "Ann" is too short and reads the error message. On the result
    // screens a label and its value are read as one text, such as "Payment ID: p-1001", and the
    // decline heading includes the reason.
    const std::vector<Row> rows{
        {"customer fields",
         customer,
         SDKScreen::CustomerFields,
         nothing,
         {{QAccessible::Heading, "Additional data"},
          {QAccessible::StaticText, "The payment provider needs a few more details to complete this payment."},
          {QAccessible::EditableText, "Phone", QStringLiteral("Required"), plainEntry},
          {QAccessible::EditableText, "Nickname", QStringLiteral("Enter the whole number"), plainEntry}}},
        {"customer fields, a message appears as the customer leaves a field",
         shortPhone,
         SDKScreen::CustomerFields,
         leaveThePhone,
         {{QAccessible::EditableText, "Phone", QStringLiteral("Enter the whole number"), plainEntry},
          {QAccessible::EditableText, "Nickname", std::nullopt, focusedNode}}},
        {"customer fields, Return in an incomplete form",
         untouched,
         SDKScreen::CustomerFields,
         returnInTheLastInput,
         {{QAccessible::EditableText, "Phone", QStringLiteral("Required field"), focusedNode}}},
        {"processing",
         processing,
         SDKScreen::Loading,
         nothing,
         {{QAccessible::StaticText, "Processing payment. Please wait, this may take a moment."},
          {QAccessible::StaticText, "Please wait, this may take a moment."},
          {QAccessible::Button, "Cancel Payment"}}},
        {"success",
         success,
         SDKScreen::SuccessResult,
         nothing,
         {{QAccessible::Heading, "Payment successful"},
          {QAccessible::StaticText, "Card: Visa 411111******1111"},
          {QAccessible::StaticText, "Payment ID: p-1001"},
          {QAccessible::StaticText, "Authorisation code: A7X2"},
          {QAccessible::Button, "Done"}}},
        {"decline with its reason",
         decline,
         SDKScreen::DeclineResult,
         nothing,
         {{QAccessible::Heading, "Payment declined. Insufficient funds on the card"},
          {QAccessible::StaticText, "Insufficient funds on the card"},
          {QAccessible::StaticText, "Payment ID: p-1001"},
          {QAccessible::Button, "Try again"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        // Each row gets its own window and root, so no focus or typed text carries over from the
        // row before.
        ShownScreen shown;
        ASSERT_TRUE(showScreen(shown, row.state, row.shown));
        ASSERT_TRUE(row.act(shown));
        expectTree(*shown.window, row.expected, {"Double tap to edit"});
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
