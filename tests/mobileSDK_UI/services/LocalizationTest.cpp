/*
 * Checks how shown texts are found and how long ones are prepared for line breaking. Lookups go
 * through the process-wide serviceLocator(), so the fixture clears its two registrations around
 * each test, and startFlow() fills them with a fake provider whose texts a test sets afterwards. A
 * plain lookup tries that provider first, then the bundle's table, and ends with the key itself.
 * Overridden strings bypass the provider. The last two tests need no locator and compare strings
 * with invisible break characters put in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/Localization.h"
#include "mobileSDK_UI/services/Texts.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "tests/mobileSDK_UI/root/RootFakes.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"

namespace mobileSDK_UI {
namespace {

using FakePaymentMethod = test::Method;
using test::FakeStringResourceManager;
using test::FakeTranslationWithLink;

// A bundle on disk with a default table of its own.
class TableBundle {
public:
    // The table is written and closed before the Bundle is made, so its content is on disk
    // whenever the bundle reads it.
    TableBundle() {
        QDir(dir_.path()).mkpath(QStringLiteral("strings"));
        QFile table(dir_.filePath(QStringLiteral("strings/Localizable.json")));
        table.open(QIODevice::WriteOnly);
        table.write(R"({"button_ok": "Table OK", "title_card_number": "Table card number", "not_a_key": "Table only"})");
        table.close();
        bundle_ = std::make_unique<Bundle>(dir_.path());
    }
    const Bundle& bundle() const { return *bundle_; }

private:
    // Declared before bundle_ so that it is destroyed after it: the directory is removed from disk
    // only once the bundle is gone.
    QTemporaryDir dir_;
    std::unique_ptr<Bundle> bundle_;
};

// Each test starts as if no flow had registered anything, and leaves it so.
class Localization : public ::testing::Test {
protected:
    void SetUp() override { forgetRegistrations(); }
    void TearDown() override { forgetRegistrations(); }

    static void forgetRegistrations() {
        // Adding null replaces whatever was registered before, which the lookups treat like having
        // no service.
        serviceLocator().add<TranslationsManager>(nullptr);
        serviceLocator().add<StringResourceManager>(nullptr);
    }
    // As a flow does it: the facade's string resources, then a fresh translations manager.
    std::shared_ptr<FakeStringResourceManager> startFlow() {
        auto strings = std::make_shared<FakeStringResourceManager>();
        serviceLocator().add<StringResourceManager>(strings);
        // The manager takes the string service when it is constructed, so the strings must be
        // registered first; in the other order it would hold the previous flow's service, or none.
        serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
        return strings;
    }

    // GoogleTest builds a new fixture object for each test, so each one gets its own directory and
    // table.
    TableBundle tables;
};

TEST_F(Localization, GetStringFallsBackFromProviderToBuiltInEnglishToTheKey) {
    struct Row {
        const char* what;
        std::optional<std::string> plain;
        // Three states: nullopt means no link record, an engaged outer with an empty inner means a
        // record without a message, and a string is the message. The fifth row uses the middle
        // state, and the lookup moves on to the built-in "OK".
        std::optional<std::optional<std::string>> linkMessage;  // outer: record present
        std::string key;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"provider wins over built-in", "Provider OK", std::nullopt, "button_ok", "Provider OK"},
        {"empty translation is a hit", "", std::nullopt, "button_ok", ""},
        {"plain text before link text", "Plain", std::optional<std::string>("Linked"), "privacy_policy", "Plain"},
        {"link record's message", std::nullopt, std::optional<std::string>("Linked"), "privacy_policy", "Linked"},
        {"link record without message", std::nullopt, std::optional<std::string>(), "button_ok", "OK"},
        {"built-in", std::nullopt, std::nullopt, "title_card_wallet", "Card"},
        {"built-in, not a key of the enum", std::nullopt, std::nullopt, "message_page_load_failed",
         "The page could not be loaded. Close it and try again."},
        {"built-in error text", std::nullopt, std::nullopt, "alert_title_network_error", "Payment service problem"},
        {"nowhere: the key", std::nullopt, std::nullopt, "no_such_key", "no_such_key"},
        {"keys are case-sensitive", std::nullopt, std::nullopt, "Button_Ok", "Button_Ok"},
    };
    for (const auto& row : rows) {
        // A new flow for each row starts with an empty provider; otherwise "Provider OK" from the
        // first row would also answer the later button_ok rows.
        auto strings = startFlow();
        if (row.plain) strings->plain[row.key] = *row.plain;
        if (row.linkMessage) strings->withLinks[row.key] = std::make_shared<FakeTranslationWithLink>(*row.linkMessage);
        EXPECT_EQ(getString(sdkBundle(), row.key), row.expected) << row.what;
    }
}

TEST_F(Localization, WithoutManagerOrServiceTheLookupsStillAnswer) {
    // No translations manager: a fresh one per call reaches the registered service.
    auto strings = std::make_shared<FakeStringResourceManager>();
    strings->plain["title_expiry"] = "Valid thru";
    serviceLocator().add<StringResourceManager>(strings);
    EXPECT_EQ(getString(tables.bundle(), "title_expiry"), "Valid thru");

    // No service either: the bundle's table answers.
    serviceLocator().add<StringResourceManager>(nullptr);
    EXPECT_EQ(getString(tables.bundle(), "title_card_number"), "Table card number");
    // The temporary table has no title_expiry, so the key comes back. It also shows that "Valid
    // thru" from the earlier call was not kept.
    EXPECT_EQ(getString(tables.bundle(), "title_expiry"), "title_expiry");
    EXPECT_EQ(getStringWithLinks(L::PrivacyPolicy), nullptr);
}

TEST_F(Localization, TextsAreLookedUpAtEveryCall) {
    auto strings = startFlow();
    strings->plain["button_pay"] = "Pay now";
    EXPECT_EQ(getString(tables.bundle(), "button_pay"), "Pay now");
    // The manager and the service stay the same here; only the stored text changes, so a cached
    // result would still say "Pay now".
    strings->plain["button_pay"] = "Pay today";
    EXPECT_EQ(getString(tables.bundle(), "button_pay"), "Pay today");

    // A new flow's translations show at once.
    auto next = startFlow();
    next->plain["button_pay"] = "Bezahlen";
    EXPECT_EQ(getString(tables.bundle(), "button_pay"), "Bezahlen");
}

TEST_F(Localization, ManagerKeepsTheServiceItWasMadeWith) {
    // Built while the fixture has the service set to null, so it keeps answering nullopt even
    // after startFlow() registers one.
    const TranslationsManager before;
    auto strings = startFlow();
    strings->plain["button_pay"] = "Pay now";
    EXPECT_EQ(before.getTranslation("button_pay"), std::nullopt);
    EXPECT_EQ(TranslationsManager().getTranslation("button_pay"), "Pay now");
    // The manager reports a miss as nullopt. Falling back to a table or to the key is left to
    // getString.
    EXPECT_EQ(TranslationsManager().getTranslation("button_close"), std::nullopt);
}

// The variant is lower-cased and appended to the key: "tokenize_label" with "EN" looks for
// "tokenize_label_en". With no variant, or with one that has no entry such as "de", the plain key
// is looked up in the default table, and a key found nowhere is returned itself.
TEST_F(Localization, OverriddenStringUsesTheVariantTableThenTheDefaultTable) {
    struct Row {
        std::string key;
        std::optional<std::string> variant;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"tokenize_label", "EN", "Card saving"},  // "tokenize_label_en" in Overrides
        {"tokenize_label", "en", "Card saving"},
        {"tokenize_label", std::nullopt, "Saving the card"},
        {"tokenize_label", "de", "Saving the card"},  // no German override: default table
        // The close warning's keep button keeps its meaning in the override table.
        {"cancel_label", "EN", "Continue payment"},
        {"cancel_label", std::nullopt, "Continue payment"},
        {"payment_dismiss_confirm_message", "en", "Cancel this payment?"},
        {"no_such_key", "EN", "no_such_key"},
        {"no_such_key", std::nullopt, "no_such_key"},
    };
    auto strings = startFlow();
    // The provider gets texts for both the plain and the suffixed key, so consulting it in either
    // form would change a result. The question count at the end also catches a lookup whose answer
    // was thrown away.
    strings->plain["cancel_label"] = "From the provider";
    strings->plain["cancel_label_en"] = "From the provider";
    strings->plain["tokenize_label"] = "From the provider";
    for (const auto& row : rows) {
        EXPECT_EQ(getOverriddenString(row.key, row.variant), row.expected)
            << row.key << " / " << row.variant.value_or("(none)");
    }
    EXPECT_EQ(strings->questions, 0);
}

TEST_F(Localization, StringWithLinksAsksTheServiceByRawKey) {
    auto strings = startFlow();
    auto agreement = std::make_shared<FakeTranslationWithLink>(
        "I accept the terms", std::vector<std::shared_ptr<const Link>>{
                                  std::make_shared<test::FakeLink>("https://example.com/terms", "terms")});
    strings->withLinks["cof_agreements"] = agreement;
    // Comparing shared pointers compares addresses, so the service's own record must come back,
    // not a copy. A key without a record gives null, with no fallback to a table.
    EXPECT_EQ(getStringWithLinks(L::CofAgreements), agreement);
    EXPECT_EQ(getStringWithLinks(L::CookiePolicy), nullptr);
}

TEST_F(Localization, PayButtonTitleByMethodKind) {
    auto strings = startFlow();
    strings->plain["qiwi_title"] = "QIWI Wallet";
    strings->plain["button_pay_with_card"] = "Card";

    // A card takes the button_pay_with_card text and ignores its own name, "Bank card". Other
    // methods use their name first, then the text under the code plus "_title", as in
    // "qiwi_title". With neither, the result is nullopt and not the key, unlike getString.
    EXPECT_EQ(payButtonTitle(FakePaymentMethod("card", PaymentMethodType::Card, "Bank card")), "Card");
    EXPECT_EQ(payButtonTitle(FakePaymentMethod("qiwi", PaymentMethodType::Aps, "QIWI")), "QIWI");
    EXPECT_EQ(payButtonTitle(FakePaymentMethod("qiwi", PaymentMethodType::Aps, std::nullopt)), "QIWI Wallet");
    EXPECT_EQ(payButtonTitle(FakePaymentMethod("doku", PaymentMethodType::Aps, std::nullopt)), std::nullopt);
}

TEST_F(Localization, SdkBundleKnowsItsVersions) {
    EXPECT_EQ(sdkBundle().infoString("CFBundleShortVersionString"), ZELVO_SDK_VERSION);
    EXPECT_EQ(sdkBundle().infoString("CFBundleVersion"), ZELVO_SDK_BUILD_NUMBER);
    // An entry the bundle does not have is nullopt, not an empty string.
    EXPECT_EQ(sdkBundle().infoString("CFBundleName"), std::nullopt);
}

TEST(L, RawValuesRoundTripAndAreUnique) {
    const auto& keys = allLKeys();
    // The count and the first and last keys pin the list, so adding a key to it means updating
    // this number.
    ASSERT_EQ(keys.size(), 75u);
    EXPECT_EQ(rawValue(keys.front()), "title_payment_methods");
    EXPECT_EQ(rawValue(keys.back()), "button_camera_permission");
    // The round trip also proves uniqueness: if two keys shared a raw value, the reverse lookup
    // could return only one of them and the other comparison would fail.
    for (const L key : keys) EXPECT_EQ(lFromRawValue(rawValue(key)), key);
    // The raw value is the string that gets looked up, so its exact spelling is pinned here,
    // separately from the enumerator's name.
    EXPECT_EQ(rawValue(L::TitleResultSuccesPayment), "title_result_succes_payment");
    EXPECT_EQ(rawValue(L::SubTitleLoadingScreen), "sub_title_loading_screen");
    EXPECT_FALSE(lFromRawValue("Button_ok"));
    // A string can have a text in the tables without being a key of the enum.
    EXPECT_FALSE(lFromRawValue("cancel_label"));
}

// A host breaks only after its dots; a label wider than a line also after its hyphens.
TEST(ShownTexts, AHostBreaksOnlyAfterItsDots) {
    // U+2011 is the non-breaking hyphen: it looks like a hyphen, but a line may not break after
    // it.
    const QString nb(QChar(0x2011));
    // U+200B is the zero width space: it is invisible and allows a break where it stands.
    const QString zw(QChar(0x200B));
    QFont font;
    font.setPixelSize(16);
    const qreal anyLine = 10000;
    // Narrower than "secure-verification." and wider than every other label below.
    const qreal narrow = QFontMetricsF(font).horizontalAdvance(QStringLiteral("secure-verification.")) - 1;
    // A dot inside a host gets a zero width space after it, and a hyphen inside a word becomes
    // non-breaking. On the narrow line "secure-verification." does not fit, so its hyphen also
    // gets a zero width space, while "bank-x." in the same host fits and gets none. In
    // "xn--bcher-kva" both adjacent hyphens are replaced.
    const struct {
        QString text;
        qreal lineWidth;
        QString shown;
    } cases[] = {
        {QStringLiteral("Message from api-look.test"), anyLine, "Message from api" + nb + "look." + zw + "test"},
        {QStringLiteral("Message from api-look.test"), narrow, "Message from api" + nb + "look." + zw + "test"},
        {QStringLiteral("acs.secure-verification.bank.example"), anyLine,
         "acs." + zw + "secure" + nb + "verification." + zw + "bank." + zw + "example"},
        {QStringLiteral("acs.secure-verification.bank-x.example"), narrow,
         "acs." + zw + "secure" + nb + zw + "verification." + zw + "bank" + nb + "x." + zw + "example"},
        // A label without a hyphen is left whole, for the line to break where it must.
        {QStringLiteral("secureverificationservice.example"), narrow, "secureverificationservice." + zw + "example"},
        // A lone dash and a sentence's full stop stay as they are.
        {QStringLiteral("Wait - then press OK. Then go on."), narrow, QStringLiteral("Wait - then press OK. Then go on.")},
        {QStringLiteral("xn--bcher-kva.example"), anyLine, "xn" + nb + nb + "bcher" + nb + "kva." + zw + "example"},
        {QString(), narrow, QString()},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(breakingOnlyAtDots(one.text, font, one.lineWidth), one.shown)
            << one.text.toStdString() << " in " << one.lineWidth;
    }
}

// A word wider than a line (an id) breaks only after its separators; words that fit are kept.
TEST(ShownTexts, AnIdWiderThanALineBreaksOnlyAfterItsSeparators) {
    const QString zw(QChar(0x200B));
    QFont font;
    font.setPixelSize(12);
    // One pixel wider than "merchant_order_2026", so that text would fit and the first case, which
    // continues it, does not.
    const qreal line = QFontMetricsF(font).horizontalAdvance(QStringLiteral("merchant_order_2026")) + 1;
    // Underscores, dots and hyphens all count as separators, and hyphens stay ordinary ones here.
    // In the third case "12.50" fits and is left alone, "ref__" gets one break after its second
    // underscore, and the final underscore gets none. A long id without separators comes back
    // unchanged.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("merchant_order_2026_12_16_000012345678AB"),
         "merchant_" + zw + "order_" + zw + "2026_" + zw + "12_" + zw + "16_" + zw + "000012345678AB"},
        {QStringLiteral("acs-session.2026-12-16"), "acs-" + zw + "session." + zw + "2026-" + zw + "12-" + zw + "16"},
        // Only the word that does not fit; separators in a row and at its end add no break.
        {QStringLiteral("Order 12.50 ref__merchant_order_2026_12_"),
         "Order 12.50 ref__" + zw + "merchant_" + zw + "order_" + zw + "2026_" + zw + "12_"},
        {QStringLiteral("pay_7f3c9a21"), QStringLiteral("pay_7f3c9a21")},
        {QStringLiteral("000012345678AB000012345678AB"), QStringLiteral("000012345678AB000012345678AB")},
        {QString(), QString()},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(breakingAtSeparators(one.text, font, line), one.shown) << one.text.toStdString();
    }
}

}  // namespace
}  // namespace mobileSDK_UI
