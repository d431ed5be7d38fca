#include <gtest/gtest.h>

#include "FieldFakes.h"
#include "mobileSDK_UI/fields/CardHolderFieldModel.h"
#include "mobileSDK_UI/fields/CustomerInputKind.h"
#include "mobileSDK_UI/fields/CvvFieldModel.h"
#include "mobileSDK_UI/fields/ExpiryFieldModel.h"
#include "mobileSDK_UI/fields/PanFieldModel.h"

namespace mobileSDK_UI {
namespace {

// (shown text, selection [start, end), replacement) -> (allowed, shown, model, caret).
struct EditRow {
    QString shown;
    qsizetype start;
    qsizetype end;
    QString replacement;
    TextEditOutcome expected;
};

void expectEdits(const TextEditPolicy& policy, std::initializer_list<EditRow> rows) {
    for (const auto& row : rows) {
        const auto outcome = policy.apply(row.shown, {row.start, row.end, row.replacement});
        EXPECT_EQ(outcome.allowed, row.expected.allowed) << row.shown.toStdString() << " + " << row.replacement.toStdString();
        EXPECT_EQ(outcome.shownText, row.expected.shownText) << row.shown.toStdString() << " + " << row.replacement.toStdString();
        EXPECT_EQ(outcome.modelText, row.expected.modelText) << row.shown.toStdString() << " + " << row.replacement.toStdString();
        EXPECT_EQ(outcome.caret, row.expected.caret) << row.shown.toStdString() << " + " << row.replacement.toStdString();
    }
}

TEST(TextEditPolicy, CardNumberRegroupsKeepsTheCaretAndCountsOnlyDigits) {
    const PanFieldModel pan(std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa},
                                                                   std::make_shared<test::PrefixRecognizer>()));
    expectEdits(pan.editPolicy(),
                {
                    {"", 0, 0, "4", {true, "4", "4", 1}},
                    {"4242", 4, 4, "4", {true, "4242 4", "42424", 6}},
                    // Pasting digits; a number pasted with its blanks holds characters the filter
                    // refuses, so it is refused whole.
                    {"", 0, 0, "4242424242424242", {true, "4242 4242 4242 4242", "4242424242424242", 19}},
                    {"", 0, 0, "4242 4242 4242 4242", {false, "", "", 0}},
                    // A digit typed in the middle: the caret stays after it, not at the end.
                    {"4242 4242", 2, 2, "9", {true, "4294 2424 2", "429424242", 3}},
                    // Deleting the blank inside the number: the digits stay, the caret before the group.
                    {"4242 4242", 4, 5, "", {true, "4242 4242", "42424242", 4}},
                    // Deleting a digit before the blank pulls the next group up.
                    {"4242 4242", 3, 4, "", {true, "4244 242", "4244242", 3}},
                    // A brand change regroups: amex once "37" stands.
                    {"3", 1, 1, "7828224631", {true, "3782 822463 1", "37828224631", 13}},
                    // A letter anywhere refuses the whole paste.
                    {"42", 2, 2, "42a", {false, "42", "42", 2}},
                    {"", 0, 0, "4242\u00A04242", {false, "", "", 0}},
                    // 19 digits are full; the blanks never count.
                    {"4242 4242 4242 4242 424", 23, 23, "2", {false, "4242 4242 4242 4242 424", "4242424242424242424", 23}},
                    // Replacing a selection in a full field counts after the replacement.
                    {"4242 4242 4242 4242 424", 0, 2, "5", {true, "5424 2424 2424 2424 24", "542424242424242424", 1}},
                    // A range outside the text is refused, not clamped.
                    {"42", 1, 5, "4", {false, "42", "42", 1}},
                });
}

TEST(TextEditPolicy, CvvLengthFollowsTheBrand) {
    const CvvFieldModel visa(CardType::Visa);
    const CvvFieldModel amex(CardType::Amex);
    expectEdits(visa.editPolicy(), {
                                       {"12", 2, 2, "3", {true, "123", "123", 3}},
                                       {"123", 3, 3, "4", {false, "123", "123", 3}},
                                       {"123", 0, 3, "", {true, "", "", 0}},
                                   });
    expectEdits(amex.editPolicy(), {
                                       {"123", 3, 3, "4", {true, "1234", "1234", 4}},
                                       {"1234", 4, 4, "5", {false, "1234", "1234", 4}},
                                       // A deletion always passes, even in a text over the limit.
                                       {"12345", 4, 5, "", {true, "1234", "1234", 4}},
                                   });
}

TEST(TextEditPolicy, ExpiryTakesAtMostFourDigitsAndRefusesALongerPasteWhole) {
    const ExpiryFieldModel expiry(false, Injected<CardExpiryFabric>());
    expectEdits(expiry.editPolicy(),
                {
                    {"1", 1, 1, "2", {true, "12", "12", 2}},
                    {"12", 2, 2, "2", {true, "12/2", "122", 4}},
                    {"12/2", 4, 4, "5", {true, "12/25", "1225", 5}},
                    // A fifth digit is refused at the keystroke, and a longer paste whole, never
                    // cut down to a different date.
                    {"12/25", 5, 5, "9", {false, "12/25", "1225", 5}},
                    {"12/25", 0, 0, "1", {false, "12/25", "1225", 0}},
                    {"", 0, 0, "1225999", {false, "", "", 0}},
                    {"", 0, 0, "122530", {false, "", "", 0}},
                    {"", 0, 0, "1225", {true, "12/25", "1225", 5}},
                    {"12/25", 0, 5, "0130", {true, "01/30", "0130", 5}},
                    {"", 0, 0, "12/25", {false, "", "", 0}},
                    // Deleting the digit after the slash drops the slash as well.
                    {"12/2", 3, 4, "", {true, "12", "12", 2}},
                    // Deleting the slash keeps the digits.
                    {"12/25", 2, 3, "", {true, "12/25", "1225", 2}},
                    {"12/25", 0, 1, "", {true, "22/5", "225", 0}},
                    {"1", 1, 1, "/", {false, "1", "1", 1}},
                });
}

TEST(TextEditPolicy, CardHolderTakesLettersOfAnyScriptAsWholeCharacters) {
    const CardHolderFieldModel holder;
    // "e" with a combining acute accent, and a letter outside the basic plane (two UTF-16 units).
    const QString composed = QStringLiteral("e") + QChar(0x0301);
    const QString wide = QString::fromUcs4(U"\U0001D400");
    expectEdits(holder.editPolicy(),
                {
                    {"Ann", 3, 3, " O'Neil-Smith Jr.", {true, "Ann O'Neil-Smith Jr.", "Ann O'Neil-Smith Jr.", 20}},
                    {"", 0, 0, "Иван", {true, "Иван", "Иван", 4}},
                    {"Ren", 3, 3, composed, {true, "Ren" + composed, "Ren" + composed, 5}},
                    {"A", 1, 1, wide, {true, "A" + wide, "A" + wide, 3}},
                    {"Ann", 3, 3, "1", {false, "Ann", "Ann", 3}},
                    {"Ann", 3, 3, ",", {false, "Ann", "Ann", 3}},
                    {"Ann", 3, 3, QString::fromUcs4(U"\U0001F600"), {false, "Ann", "Ann", 3}},
                });
}

TEST(TextEditPolicy, CustomerInputsByKind) {
    const auto policy = [](CustomerInputKind kind) {
        const auto settings = customerInputSettings(kind);
        return TextEditPolicy(settings.transformation, settings.isAllowedCharacter, settings.maxLength);
    };
    expectEdits(policy(CustomerInputKind::Tel), {
                                                    {"", 0, 0, "4930123", {true, "4930123", "4930123", 7}},
                                                    {"", 0, 0, "+49 30-123", {false, "", "", 0}},
                                                    // Digits of another script are not ASCII digits.
                                                    {"", 0, 0, "\u0661", {false, "", "", 0}},
                                                });
    expectEdits(policy(CustomerInputKind::Number), {{"1", 1, 1, "a", {false, "1", "1", 1}}});
    expectEdits(policy(CustomerInputKind::Date),
                {
                    {"01", 2, 2, "0", {true, "01-0", "01-0", 4}},
                    {"", 0, 0, "01021990", {true, "01-02-1990", "01-02-1990", 10}},
                    {"01-02-1990", 10, 10, "1", {false, "01-02-1990", "01-02-1990", 10}},
                    {"01-02", 5, 5, "-", {false, "01-02", "01-02", 5}},
                });
    expectEdits(policy(CustomerInputKind::Email), {{"a", 1, 1, "@b.c", {true, "a@b.c", "a@b.c", 5}}});
    expectEdits(policy(CustomerInputKind::Password), {{"", 0, 0, "p@ss word!", {true, "p@ss word!", "p@ss word!", 10}}});
}

TEST(TextEditPolicy, KindsPickTheirInputAndSettings) {
    EXPECT_EQ(customerInputKind(FieldServerType::Textarea), CustomerInputKind::Text);
    EXPECT_EQ(customerInputKind(FieldServerType::Url), CustomerInputKind::Text);
    EXPECT_EQ(customerInputKind(FieldServerType::Number), CustomerInputKind::Number);
    EXPECT_EQ(customerInputSettings(CustomerInputKind::Number).keyboardType, KeyboardType::EmailAddress);
    EXPECT_EQ(customerInputSettings(CustomerInputKind::Tel).keyboardType, KeyboardType::NumberPad);
    EXPECT_TRUE(customerInputSettings(CustomerInputKind::Password).isSecure);
    EXPECT_EQ(customerInputSettings(CustomerInputKind::Password).maxLength, std::nullopt);
    EXPECT_EQ(customerInputSettings(CustomerInputKind::Date).maxLength, 10);
}

}  // namespace
}  // namespace mobileSDK_UI
