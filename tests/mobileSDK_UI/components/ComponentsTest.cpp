/*
 * Checks the functions behind the components against tables of inputs and expected results, then
 * renders sample scenes in both colour schemes and walks the sheet's accessible tree. Value tests
 * call the C++ functions directly, while scene tests need a QML engine with the module's import
 * path added. The colour scheme and the time zone are shared by the whole process, so the tests
 * that change them put a known state back before they end.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/components/AttributedText.h"
#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/components/PaymentOverviewData.h"
#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

// Either part may be missing, which lets a row describe an incomplete link.
struct TestLink : Link {
    std::optional<std::string> url_;
    std::optional<std::string> text_;
    TestLink(std::optional<std::string> url, std::optional<std::string> text) : url_(std::move(url)), text_(std::move(text)) {}
    std::optional<std::string> url() const override { return url_; }
    std::optional<std::string> messageLink() const override { return text_; }
};

// Both fields start as nullopt, so a message has no text and no links until a test sets them.
struct TestMessage : TranslationWithLink {
    std::optional<std::string> message_;
    std::optional<std::vector<std::shared_ptr<const Link>>> links_;
    std::optional<std::string> name() const override { return "cof_agreements"; }
    std::optional<std::string> message() const override { return message_; }
    std::optional<std::vector<std::shared_ptr<const Link>>> messageLinks() const override { return links_; }
};

// Takes the text first and the URL second, the other way round from TestLink's constructor. It
// returns the base type, so that a list of links can be written in place.
std::shared_ptr<const Link> link(std::optional<std::string> text, std::optional<std::string> url) {
    return std::make_shared<TestLink>(std::move(url), std::move(text));
}

using TextRun = AttributedString::Run;

TEST(AttributedString, MarksTheFirstOccurrenceOfEachUsableLink) {
    struct Row {
        const char* name;
        std::optional<std::string> message;
        std::optional<std::vector<std::shared_ptr<const Link>>> links;
        // The complete list of runs in message order; joined, their texts give the message back. A
        // run with an empty second part is plain text. No empty runs are expected: in "pay, then
        // pay" the link comes first with nothing before it.
        std::vector<TextRun> expected;
    };
    // The card symbol in the last row takes four bytes in UTF-8 and two units in UTF-16, so
    // finding a link and cutting the message have to count positions in the same unit.
    const std::vector<Row> rows{
        {"two links",
         "Read the terms and the policy",
         std::vector{link("terms", "https://t.example"), link("policy", "https://p.example")},
         {{"Read the ", {}}, {"terms", "https://t.example"}, {" and the ", {}}, {"policy", "https://p.example"}}},
        {"first occurrence only", "pay, then pay", std::vector{link("pay", "https://x.example")},
         {{"pay", "https://x.example"}, {", then pay", {}}}},
        {"text not in the message", "Hello", std::vector{link("bye", "https://x.example")}, {{"Hello", {}}}},
        {"link without url or text", "Hello", std::vector{link("Hello", std::nullopt), link(std::nullopt, "https://x")},
         {{"Hello", {}}}},
        {"no links", "Hello", std::nullopt, {{"Hello", {}}}},
        {"no message", std::nullopt, std::vector{link("x", "https://x")}, {}},
        {"a later link at the same place replaces an earlier one", "see terms",
         std::vector{link("terms", "https://old.example"), link("terms", "https://new.example")},
         {{"see ", {}}, {"terms", "https://new.example"}}},
        {"case-sensitive", "Terms apply", std::vector{link("terms", "https://x")}, {{"Terms apply", {}}}},
        {"multi-unit characters", "Pay 💳 now", std::vector{link("💳", "https://card.example")},
         {{"Pay ", {}}, {"💳", "https://card.example"}, {" now", {}}}},
    };
    for (const auto& row : rows) {
        TestMessage message;
        message.message_ = row.message;
        message.links_ = row.links;
        EXPECT_EQ(makeAttributedString(message).runs(), row.expected) << row.name;
    }
}

TEST(AttributedString, TakesTheSchemeColoursWhenMadeAndEscapesEverythingItInserts) {
    UIScheme::setColorScheme(std::make_shared<DefaultLight>());
    TestMessage message;
    // Markup characters stand in both places where text is inserted: in the message, where "<b>"
    // would otherwise become a tag, and in the address, where a bare quote would end the href
    // attribute.
    message.message_ = "<b>1 & 2</b> see terms";
    message.links_ = std::vector{link("terms", "https://t.example/?a=1&b=\"2\"")};
    const AttributedString made = makeAttributedString(message);
    const QString markup = made.styledText();
    EXPECT_FALSE(markup.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(markup.contains(QStringLiteral("&lt;b&gt;1 &amp; 2&lt;/b&gt;")));
    EXPECT_TRUE(markup.contains(QStringLiteral("href=\"https://t.example/?a=1&amp;b=&quot;2&quot;\"")));
    const QColor lightLink = made.linkColor();

    UIScheme::setColorScheme(std::make_shared<DefaultDark>());
    EXPECT_EQ(made.linkColor(), lightLink) << "a made string keeps its colours";
    // A string made now takes the dark scheme's base colour, while the earlier one still holds the
    // light scheme's.
    EXPECT_NE(makeAttributedString(message).baseColor(), made.baseColor());
    UIScheme::setColorScheme(std::make_shared<DefaultLight>());
}

TEST(PayButtonLabel, AmountTextUsesTheAmountsOwnScaleTheLocalesSeparatorAndNoGrouping) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Row {
        // An integer and its number of decimals: {1000, 2} is 10.00 and {1250, 3} is 1.250.
        Decimal amount;
        std::string currency;
        QLocale locale;
        const char* expected;
    };
    // Trailing zeros are kept, and small amounts are padded, so {5, 2} gives "0.05". 123450 with
    // two decimals gives "1234.50" without a group separator. German changes the decimal point to
    // a comma. An empty currency still leaves the space after the number.
    const std::vector<Row> rows{
        {{1000, 2}, "EUR", english, "10.00 EUR"},
        {{1000, 2}, "EUR", german, "10,00 EUR"},
        {{123450, 2}, "EUR", english, "1234.50 EUR"},
        {{1000, 0}, "JPY", english, "1000 JPY"},
        {{1250, 3}, "BHD", german, "1,250 BHD"},
        {{5, 2}, "USD", english, "0.05 USD"},
        {{0, 2}, "USD", english, "0.00 USD"},
        {{1000, 2}, "", english, "10.00 "},
        {{-250, 2}, "EUR", english, "-2.50 EUR"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(payButtonAmountText(PayButtonStyle::pay(row.amount, row.currency), row.locale).toStdString(),
                  row.expected);
    }
    // The Done style is made without an amount, and its text has to be empty and not a zero.
    EXPECT_TRUE(payButtonAmountText(PayButtonStyle::of(PayButtonStyle::Kind::Done), english).isEmpty());
}

TEST(PayButtonLabel, EachStyleHasItsTitleKey) {
    using Kind = PayButtonStyle::Kind;
    // Some keys do not follow the name of the kind, such as "button_confirmation" for Continue and
    // "button_authorize" for Verify. The loop checks only what is listed, so a new kind needs its
    // own row.
    const std::vector<std::pair<Kind, const char*>> rows{
        {Kind::Pay, "button_pay"},           {Kind::Continue, "button_confirmation"}, {Kind::Tokenize, "button_tokenize"},
        {Kind::Verify, "button_authorize"},  {Kind::Proceed, "button_proceed"},       {Kind::TryAgain, "button_try_again"},
        {Kind::Done, "button_done"},         {Kind::Close, "button_close"},
    };
    for (const auto& [kind, key] : rows) EXPECT_EQ(rawValue(payButtonTitleKey(kind)), key);
}

TEST(InfoCardBackground, RawValuesAreExact) {
    EXPECT_EQ(infoCardBackgroundFromRaw("lines"), InfoCardBackground::Lines);
    EXPECT_EQ(infoCardBackgroundFromRaw("waves"), InfoCardBackground::Waves);
    // Matching is case-sensitive, and an unknown or empty value gives nullopt instead of falling
    // back to a background.
    for (const char* other : {"Lines", "WAVES", "", "dots"}) EXPECT_EQ(infoCardBackgroundFromRaw(other), std::nullopt);
    EXPECT_EQ(rawValue(InfoCardBackground::Waves), "waves");
}

// Runs the body with the process in the given POSIX time zone.
template <typename Body>
void inTimeZone(const char* zone, Body body) {
    const char* previous = std::getenv("TZ");
    // getenv returns a pointer into the environment, which setenv may invalidate, so the old value
    // is copied first. An unset TZ is kept apart from an empty one, because restoring it means
    // removing the variable.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed TZ; the same call is needed again after the old
    // value is back.
    tzset();
    body();
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(FormatPaymentDate, ShowsTheInstantInTheDevicesTimeZone) {
    inTimeZone("UTC-2", [] {  // POSIX spelling of two hours ahead of UTC
        // With the device two hours ahead, 14:07 at +0000 shows as 16:07, while 14:07 at +02:00 is
        // 12:07 UTC and shows as 14:07. 23:30 at -0100 is 00:30 UTC on the next day, so the date
        // moves to 01.01.2025. The rows without a result have no time, a 29 February outside a
        // leap year, month 13, no offset, a space in place of the T, full-width digits, or no text
        // at all.
        const std::vector<std::pair<const char*, std::optional<std::string>>> rows{
            {"2024-03-05T14:07:09+0000", "05.03.2024 16:07"},
            {"2024-03-05T14:07:09Z", "05.03.2024 16:07"},
            {"2024-03-05T14:07:09+02:00", "05.03.2024 14:07"},
            {"2024-12-31T23:30:00-0100", "01.01.2025 02:30"},
            {"2024-02-29T00:00:00+0000", "29.02.2024 02:00"},
            {"2024-03-05", std::nullopt},
            {"2023-02-29T00:00:00+0000", std::nullopt},
            {"2024-13-05T14:07:09+0000", std::nullopt},
            {"2024-03-05T14:07:09", std::nullopt},
            {"2024-03-05 14:07:09+0000", std::nullopt},
            {"２０２４-03-05T14:07:09+0000", std::nullopt},
            {"", std::nullopt},
        };
        for (const auto& [text, expected] : rows) EXPECT_EQ(formatPaymentDate(text), expected) << text;
    });
}

TEST(RecurringRows, LookUpTitlesAndKeysButShowValuesAsTheyAre) {
    // The first value looks like a translation key but is a plain Value, so it has to come back
    // unchanged; the second is Localizable and has to be looked up.
    const std::vector<RecurringDetailsData> details{
        {L::ButtonPay, {RecurringDetailDescription::Value{"button_done"}}},
        {L::ButtonClose, {RecurringDetailDescription::Localizable{L::ButtonDone}}},
    };
    const QVariantList rows = recurringRowTexts(details);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("value").toString(), QStringLiteral("button_done"));
    // Checks only that the key was replaced, not the wording, so the test does not depend on the
    // language of the translations.
    EXPECT_NE(rows[1].toMap().value("value").toString(), QStringLiteral("button_done"));
    EXPECT_FALSE(rows[1].toMap().value("label").toString().isEmpty());
}

TEST(Components, RenderLightAndDark) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    TestMessage agreement;
    agreement.message_ = "By paying you accept the terms of service and allow the merchant to save the card.";
    agreement.links_ = std::vector{link("terms of service", "https://example.com/terms")};
    // The helper reads the properties after each scheme is installed, so the texts made from the
    // scheme (the agreement's colours) are made anew for each picture.
    QVariantMap properties;
    // `properties` is still empty when this call starts; the callback fills it through its
    // reference capture.
    EXPECT_TRUE(zelvo::test::renderLightAndDark(
        engine, QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/ComponentsSample.qml")), properties,
        QSize(375, 620), QStringLiteral("components"), [&](bool dark) {
            if (dark) {
                UIScheme::setColorScheme(std::make_shared<DefaultDark>());
            } else {
                UIScheme::setColorScheme(std::make_shared<DefaultLight>());
            }
            properties[QStringLiteral("agreementText")] = makeAttributedString(agreement).styledText();
            properties[QStringLiteral("recurringRows")] =
                recurringRowTexts({{L::ButtonPay, {RecurringDetailDescription::Value{"10.00 EUR"}}}});
        }));
    // The callback leaves the scheme of its last run installed, so the light one is put back for
    // the tests that follow.
    UIScheme::setColorScheme(std::make_shared<DefaultLight>());
}

TEST(Components, SheetRendersLightAndDark) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // This sample is given no properties, so the callback only has to switch the scheme.
    EXPECT_TRUE(zelvo::test::renderLightAndDark(
        engine, QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/SheetSample.qml")), {}, QSize(375, 640),
        QStringLiteral("sheet"), [](bool dark) {
            if (dark) {
                UIScheme::setColorScheme(std::make_shared<DefaultDark>());
            } else {
                UIScheme::setColorScheme(std::make_shared<DefaultLight>());
            }
        }));
    UIScheme::setColorScheme(std::make_shared<DefaultLight>());
}

// The sheet is a modal dialog named by its title, and its children in the accessible tree are
// the ones Qt's own interface would give it: the nearest parts below it that set an `Accessible`
// property and are not ignored, hidden ones too, in item order. Those keep Qt's interfaces, whose
// parent is the sheet, so the tree reads the same walked down or up.
TEST(Components, TheSheetIsAModalDialogOverTheChildrenQtWouldGiveIt) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // `Parts` is placed twice, in the sheet and under a plain item, so that Qt's tree for the same
    // content can serve as the expected one. The button inside an item without accessible
    // properties and the one inside the ignored item both have to move up to the sheet, while the
    // invisible item has to stay in the list.
    component.setData(R"(
import QtQuick
import mobileSDK_UI

Window {
    visible: true
    width: 375
    height: 640

    component Parts: Column {
        Text { text: "Pay by card"; Accessible.role: Accessible.Heading; Accessible.name: text }
        Item {
            width: 10; height: 10
            Item { width: 10; height: 10; Accessible.role: Accessible.Button; Accessible.name: "Close" }
        }
        Item { width: 10; height: 10; visible: false; Accessible.name: "hidden" }
        Item {
            width: 10; height: 10
            Accessible.name: "left out"
            Accessible.ignored: true
            Item { width: 10; height: 10; Accessible.role: Accessible.Button; Accessible.name: "below the left out" }
        }
        Item { width: 10; height: 10; Accessible.role: Accessible.Button; Accessible.name: "Pay" }
    }

    BottomCardView {
        objectName: "card"
        anchors.fill: parent
        cardShown: true
        title: "Pay by card"
        Parts {}
    }
    // The same parts under an item that keeps Qt's own interface.
    Item {
        objectName: "stock"
        Accessible.role: Accessible.Pane
        Parts {}
    }
}
)",
                      QUrl());
    const std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    // These pointers own nothing: the items live as long as `window`, and the interfaces queried
    // below belong to Qt's accessibility cache.
    auto* sheet = window->findChild<QQuickItem*>(QStringLiteral("sheet"));
    auto* stock = window->findChild<QQuickItem*>(QStringLiteral("stock"));
    ASSERT_TRUE(sheet && stock);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(sheet);
    QAccessibleInterface* stockNode = QAccessible::queryAccessibleInterface(stock);
    ASSERT_TRUE(dialog && stockNode);

    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_TRUE(dialog->state().modal);
    EXPECT_FALSE(dialog->state().invisible);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Pay by card"));
    // The title is set on the sheet's parent item, so the sheet has to stay directly below the
    // item that holds it. The name is read again through the same interface, so it has to follow
    // the title and not be fixed when the interface is made.
    sheet->parentItem()->setProperty("title", QStringLiteral("Card details"));
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Card details"));

    // Joins the names in index order, so one string comparison covers the number of children,
    // their order and their names.
    const auto namesOf = [](QAccessibleInterface* node) {
        QStringList names;
        for (int index = 0; index < node->childCount(); ++index) names << node->child(index)->text(QAccessible::Name);
        return names.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(namesOf(dialog), namesOf(stockNode));
    // The comparison with Qt's tree alone would also pass if both lists were empty; the fixed
    // names rule that out.
    EXPECT_EQ(namesOf(dialog), "Pay by card | Close | hidden | below the left out | Pay");
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        SCOPED_TRACE(child->text(QAccessible::Name).toStdString());
        // Walking up has to agree with walking down: the child at index 2 has the dialog as its
        // parent, and the dialog finds it at 2 again.
        EXPECT_EQ(child->parent(), dialog);
        EXPECT_EQ(dialog->indexOfChild(child), index);
    }
    // Valid indices run from 0 to childCount() - 1; the first one beyond either end has to give
    // null.
    EXPECT_EQ(dialog->child(dialog->childCount()), nullptr);
    EXPECT_EQ(dialog->child(-1), nullptr);
}

}  // namespace
}  // namespace mobileSDK_UI
