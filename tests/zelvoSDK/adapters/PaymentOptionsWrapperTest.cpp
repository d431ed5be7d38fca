/*
 * Checks how a PaymentOptions record looks to the UI once wrapped in PaymentOptionsWrapper with a
 * locale. The tests fill a record, wrap it and compare the getters' results: amounts, logo,
 * details, additional fields and recurring rows. The wrapper keeps reading the record it was
 * given, so several tests change the record after wrapping and expect the new values. Two tests
 * also pass the wrapper on through RootState to formOverview, to see that the form shows what the
 * wrapper reports.
 */
#include "zelvoSDK/adapters/PaymentOptionsWrapper.h"

#include <gtest/gtest.h>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/root/RootState.h"
#include "mobileSDK_UI/screens/common/ScreenOverview.h"

#include <QBuffer>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace zelvoSDK {
namespace {

using mobileSDK_UI::Decimal;
using mobileSDK_UI::L;
using mobileSDK_UI::RecurringDetailDescription;
using mobileSDK_UI::RecurringDetailsData;

// Fixes language and territory, so decimal signs and month names in the expected texts do not
// depend on the machine's settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The amount is in the currency's minor units: 1999 with "EUR" is 19.99. The remaining arguments
// are fixed, and "pid-1" comes back in the details tests. Leaving out the description also leaves
// out its details row.
std::shared_ptr<PaymentOptions> options(std::int64_t amount, std::string currency,
                                        std::optional<std::string> description = std::nullopt) {
    return std::make_shared<PaymentOptions>(7, "pid-1", amount, std::move(currency), std::move(description),
                                            "customer", "DE", std::nullopt);
}

// A row whose text is already formatted, such as an amount or a date, compared literally.
RecurringDetailsData value(L title, std::string text) {
    return {title, RecurringDetailDescription{RecurringDetailDescription::Value{std::move(text)}}};
}

// A row whose text is itself a key, left for the UI to translate; used for the period names.
RecurringDetailsData localizable(L title, L key) {
    return {title, RecurringDetailDescription{RecurringDetailDescription::Localizable{key}}};
}

// Sets nothing beyond the flag and the type. With no amount, dates or period of its own, such a
// record yields a single amount row taken from the payment.
std::shared_ptr<RecurrentInfo> regular(bool register_ = true) {
    return std::make_shared<RecurrentInfo>(register_, RecurrentType::R);
}

TEST(PaymentOptionsWrapper, AmountsUseTheirCurrencysDecimals) {
    struct Case {
        std::int64_t amount;
        std::string currency;
        Decimal summary;
        std::string recurringEnglish;
        std::string recurringGerman;
    };
    // The number of decimals follows the currency: none for JPY, two for EUR and USD, three for
    // BHD and KWD, and two for the unknown code XYZ. Small amounts are padded with zeros, so 5
    // becomes 0.05 or 0.005. 1234567 shows that no thousands separator is inserted, and the code
    // follows the number in both languages.
    const std::vector<Case> cases = {
        {12345, "JPY", {12345, 0}, "12345 JPY", "12345 JPY"},
        {1999, "EUR", {1999, 2}, "19.99 EUR", "19,99 EUR"},
        {5, "EUR", {5, 2}, "0.05 EUR", "0,05 EUR"},
        {100, "USD", {100, 2}, "1.00 USD", "1,00 USD"},
        {12345, "BHD", {12345, 3}, "12.345 BHD", "12,345 BHD"},
        {5, "KWD", {5, 3}, "0.005 KWD", "0,005 KWD"},
        {1234567, "XYZ", {1234567, 2}, "12345.67 XYZ", "12345,67 XYZ"},
        {-250, "EUR", {-250, 2}, "-2.50 EUR", "-2,50 EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency + " " + std::to_string(c.amount));
        auto record = options(c.amount, c.currency);
        record->setRecurrentInfo(regular());
        const auto summary = PaymentOptionsWrapper(record, kEnglish).summary();
        EXPECT_EQ(summary.currency, c.currency);
        // The summary holds an unscaled number and its decimals, {1999, 2} for 19.99, so it does
        // not vary with the locale; the recurring texts below do.
        EXPECT_EQ(summary.value, c.summary);
        EXPECT_FALSE(summary.logo.has_value());
        EXPECT_EQ(PaymentOptionsWrapper(record, kEnglish).recurringDetails(),
                  std::vector{value(L::RecurringAmount, c.recurringEnglish)});
        EXPECT_EQ(PaymentOptionsWrapper(record, QLocale(QLocale::German, QLocale::Germany)).recurringDetails(),
                  std::vector{value(L::RecurringAmount, c.recurringGerman)});
    }
}

TEST(PaymentOptionsWrapper, TheLogosLabelGoesWithTheLogoItNames) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // A real PNG is encoded in memory so that the bytes can be decoded again without an image file
    // on disk. The buffer has to be open for writing before save can fill it.
    const std::vector<std::uint8_t> decodable(png.begin(), png.end());
    // Plain ASCII text, which no image decoder accepts. It stands for a logo that is set but
    // cannot be shown.
    const std::vector<std::uint8_t> broken{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> label;
        bool logo;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a logo with the merchant's name", decodable, "Fennel & Fig", true, "Fennel & Fig"},
        {"a logo without a name", decodable, std::nullopt, true, std::nullopt},
        {"no logo to name", broken, "Fennel & Fig", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = options(1000, "EUR");
        record->setLogoImage(std::make_shared<const Image>(Image{c.bytes, c.label}));
        const auto summary = PaymentOptionsWrapper(record, kEnglish).summary();
        EXPECT_EQ(summary.logo.has_value(), c.logo);
        // The label depends on the logo having been decoded: with broken bytes "Fennel & Fig" is
        // dropped, since there is no picture left for it to name.
        EXPECT_EQ(summary.logoLabel, c.expected);
        mobileSDK_UI::RootState state;
        state.paymentOptions = std::make_shared<const PaymentOptionsWrapper>(record, kEnglish);
        // The form's map holds strings, so a missing label reads as an empty string here, where
        // the summary reports an unset optional.
        EXPECT_EQ(mobileSDK_UI::formOverview(state).value("logoLabel").toString().toStdString(), c.expected.value_or(""));
    }
}

// Sets the record's fields first, reads them through one wrapper, then changes the record and
// reads the same wrapper again.
TEST(PaymentOptionsWrapper, AnswersEveryRequirementFromTheLiveRecord) {
    auto record = options(1000, "EUR", "Order 5");
    record->setLanguageCode("de");
    record->setMockModeType(MockModeType::FullDeclineFlow);
    record->setBrandColor(Color{1, 0, 0, 1});
    record->setApplePayOptions(std::make_shared<ApplePayOptions>(ApplePayOptions{"merchant", "Shop", "DE"}));
    record->setIsDarkThemeOn(true);
    record->setHideScanningCards(true);
    record->setAction(ActionType::Auth);
    auto recipient = std::make_shared<RecipientInfo>();
    recipient->city = "Berlin";
    record->setRecipientInfo(recipient);
    record->paymentInfo()->token = "tok";

    // The wrapper is const and is built once; the later changes go to the record, not to it.
    const PaymentOptionsWrapper wrapper(record, kEnglish);
    EXPECT_EQ(wrapper.languageCode(), "de");
    EXPECT_EQ(wrapper.action(), mobileSDK_UI::ActionType::Auth);
    EXPECT_EQ(wrapper.details(), (std::vector<mobileSDK_UI::PaymentDetailData>{
                                     {L::TitlePaymentId, "pid-1", true},
                                     {L::TitlePaymentInformationDescription, "Order 5", false}}));
    EXPECT_TRUE(wrapper.isMockModeEnabled());
    // The record's components run from 0 to 1, so {1, 0, 0, 1} is full, opaque red and must equal
    // Qt's own red.
    EXPECT_EQ(wrapper.brandColorOverride(), QColor(Qt::red));
    EXPECT_EQ(wrapper.applePayMerchantID(), "merchant");
    EXPECT_EQ(wrapper.appleCountryCode(), "DE");
    EXPECT_EQ(wrapper.paymentID(), "pid-1");
    EXPECT_EQ(wrapper.paymentDescription(), "Order 5");
    EXPECT_EQ(wrapper.applePayDescription(), "Shop");
    // Stays null although Apple Pay options are set: a merchant, a description and a country alone
    // do not produce a payment request object.
    EXPECT_EQ(wrapper.pkPaymentRequest(), nullptr);
    EXPECT_EQ(wrapper.token(), "tok");
    ASSERT_NE(wrapper.recipientInfo(), nullptr);
    EXPECT_TRUE(wrapper.isDarkThemeOn());
    EXPECT_TRUE(wrapper.hideScanningCards());

    // Read again after the host changed its record: nothing is cached.
    recipient->city = "Hamburg";
    // The city was changed inside the recipient object already attached to the record, so even a
    // nested value is read anew.
    EXPECT_EQ(wrapper.recipientInfo()->city(), "Hamburg");
    record->setRecipientInfo(nullptr);
    record->setApplePayOptions(nullptr);
    record->setBrandColor(std::nullopt);
    record->setMockModeType(MockModeType::Off);
    record->setLanguageCode(std::nullopt);
    EXPECT_EQ(wrapper.recipientInfo(), nullptr);
    // The merchant, country and description come from the one options object, so clearing it has
    // to unset the three together, without leaving empty strings.
    EXPECT_EQ(wrapper.applePayMerchantID(), std::nullopt);
    EXPECT_EQ(wrapper.appleCountryCode(), std::nullopt);
    EXPECT_EQ(wrapper.applePayDescription(), std::nullopt);
    EXPECT_EQ(wrapper.brandColorOverride(), std::nullopt);
    EXPECT_FALSE(wrapper.isMockModeEnabled());
    EXPECT_EQ(wrapper.languageCode(), std::nullopt);
}

TEST(PaymentOptionsWrapper, UnknownRawValuesFallBack) {
    auto record = options(1000, "EUR");
    // Values set unchecked by the host.
    record->setAction(static_cast<ActionType>(7));
    // Two known modes and one unknown value. The unknown one is left out of the resulting set and
    // must not disturb the other two.
    record->setScreenDisplayModes({ScreenDisplayMode::HideSuccessFinalPage, ScreenDisplayMode::HideDeclineFinalPage,
                                   static_cast<ScreenDisplayMode>(5)});
    const PaymentOptionsWrapper wrapper(record, kEnglish);
    EXPECT_EQ(wrapper.action(), mobileSDK_UI::ActionType::Sale);
    EXPECT_EQ(wrapper.screenDisplayModes(), (std::set{mobileSDK_UI::ScreenDisplayMode::HideSuccessFinalPage,
                                                      mobileSDK_UI::ScreenDisplayMode::HideDeclineFinalPage}));
    // The shift binds tighter than the or, giving 4294967300, whose low 32 bits are 4. A
    // conversion that kept just the low half would see 4, so the value must be compared at full
    // width to count as unknown.
    record->setAction(static_cast<ActionType>(std::int64_t{1} << 32 | 4));
    EXPECT_EQ(wrapper.action(), mobileSDK_UI::ActionType::Sale);
    // With no description on the record the row is omitted, not shown empty.
    EXPECT_EQ(wrapper.details(), (std::vector<mobileSDK_UI::PaymentDetailData>{{L::TitlePaymentId, "pid-1", true}}));
}

TEST(PaymentOptionsWrapper, AdditionalFieldsAreNamedAsTheyGoOut) {
    auto record = options(1000, "EUR");
    const PaymentOptionsWrapper wrapper(record, kEnglish);
    // The wrapper exists before the fields do. Without fields it gives an empty list, and the list
    // set afterwards shows up in the next call.
    EXPECT_TRUE(wrapper.uiAdditionalFields().empty());
    record->setAdditionalFields(PaymentOptions::AdditionalFields{
        std::make_shared<AdditionalField>(AdditionalFieldType::Email, "a@b.c"),
        std::make_shared<AdditionalField>(AdditionalField::custom("loyalty", "42"))});
    const auto fields = wrapper.uiAdditionalFields();
    ASSERT_EQ(fields.size(), 2u);
    // A predefined type is turned into its wire name, "email", while a custom field keeps the name
    // it was given. The order of the record is preserved.
    EXPECT_EQ(fields[0]->name(), "email");
    EXPECT_EQ(fields[0]->value(), "a@b.c");
    EXPECT_EQ(fields[1]->name(), "loyalty");
    EXPECT_EQ(fields[1]->value(), "42");
}

// Recurring rows come in a fixed order: charged now, start, amount, period, expiry. A row whose
// data is missing or unusable is left out and the others keep their order.
TEST(PaymentOptionsWrapper, RecurringTitleFlagsAndRows) {
    struct Case {
        std::string name;
        std::shared_ptr<RecurrentInfo> recurrent;
        ActionType action;
        // The trailing underscore avoids the C++ keyword register.
        bool register_;
        bool regular;
        std::optional<L> disclaimer;
        std::vector<RecurringDetailsData> rows;
    };
    // Keeps dates and amount valid and varies just interval and period, so a difference in the
    // rows comes from those two. The start date is day first: "05-03-2025" is March 5.
    auto full = [](std::optional<std::int64_t> interval, std::optional<RecurrentPeriod> period) {
        auto info = std::make_shared<RecurrentInfo>(true, RecurrentType::R, "31", "12", "2030", period, interval,
                                                    std::nullopt, "05-03-2025", std::nullopt, 12345);
        return info;
    };
    auto express = std::make_shared<RecurrentInfo>(true, RecurrentType::C);
    // A registered record with no type is treated like the express one: the same disclaimer and no
    // rows.
    auto noType = std::make_shared<RecurrentInfo>(true);
    // An empty start date, an expiry without a month and an interval of 2 each remove their own
    // row. The amount of 100 remains as "1.00 EUR".
    auto badStart = std::make_shared<RecurrentInfo>(true, RecurrentType::R, "01", std::nullopt, "2030",
                                                    RecurrentPeriod::Day, 2, std::nullopt, "", std::nullopt, 100);
    // The host's texts are unchecked: a megabyte where a date goes is no date, as any other text.
    const std::string huge(1 << 20, '1');
    // Each text is 1048576 digits long. The start and expiry rows drop out, while period and
    // amount, which are not texts, still give theirs.
    auto hugeTexts = std::make_shared<RecurrentInfo>(true, RecurrentType::R, huge, huge, huge, RecurrentPeriod::Month,
                                                     1, huge, huge, huge, 100);
    // These begin with a valid date, so the whole text has to match: reading just the leading part
    // would wrongly give a start and an expiry row.
    auto paddedDate = std::make_shared<RecurrentInfo>(true, RecurrentType::R, "31", "12", "2030" + huge,
                                                      std::nullopt, std::nullopt, std::nullopt, "05-03-2025" + huge,
                                                      std::nullopt, 100);
    const auto amount = value(L::RecurringAmount, "123.45 EUR");
    const auto start = value(L::RecurringStartDate, "March 5, 2025");
    const auto expiry = value(L::RecurringTypeExpiryDate, "December 31, 2030");
    // The period row needs a period and an interval of 1, and a missing interval counts as 1:
    // yearly without an interval gives the annual label, while every third month gives no row. An
    // unregistered record can still be regular, yet it has neither disclaimer nor rows. Verify
    // puts a zero charge in front.
    const std::vector<Case> cases = {
        {"none", nullptr, ActionType::Sale, false, false, std::nullopt, {}},
        {"not registered", regular(false), ActionType::Sale, false, true, std::nullopt, {}},
        {"express", express, ActionType::Sale, true, false, L::RecurringTypeExpress, {}},
        {"no type", noType, ActionType::Sale, true, false, L::RecurringTypeExpress, {}},
        {"monthly", full(1, RecurrentPeriod::Month), ActionType::Sale, true, true, L::RecurringTypeRegular,
         {start, amount, localizable(L::RecurringPeriodLabel, L::RecurringPeriodMonthly), expiry}},
        {"no interval", full(std::nullopt, RecurrentPeriod::Year), ActionType::Auth, true, true,
         L::RecurringTypeRegular,
         {start, amount, localizable(L::RecurringPeriodLabel, L::RecurringPeriodAnnually), expiry}},
        {"every third", full(3, RecurrentPeriod::Month), ActionType::Sale, true, true, L::RecurringTypeRegular,
         {start, amount, expiry}},
        {"verify", full(1, std::nullopt), ActionType::Verify, true, true, L::RecurringTypeRegular,
         {value(L::RecurringChargedRightNow, "0.00 EUR"), start, amount, expiry}},
        {"partial", badStart, ActionType::Sale, true, true, L::RecurringTypeRegular,
         {value(L::RecurringAmount, "1.00 EUR")}},
        {"megabyte texts", hugeTexts, ActionType::Sale, true, true, L::RecurringTypeRegular,
         {value(L::RecurringAmount, "1.00 EUR"), localizable(L::RecurringPeriodLabel, L::RecurringPeriodMonthly)}},
        {"dates followed by a megabyte", paddedDate, ActionType::Sale, true, true, L::RecurringTypeRegular,
         {value(L::RecurringAmount, "1.00 EUR")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 999 differs from the recurring amounts on purpose: a row reading "9.99 EUR" would mean
        // that the payment's amount was taken in place of the recurring one.
        auto record = options(999, "EUR");
        record->setRecurrentInfo(c.recurrent);
        record->setAction(c.action);
        const PaymentOptionsWrapper wrapper(record, kEnglish);
        EXPECT_EQ(wrapper.recurringRegister(), c.register_);
        EXPECT_EQ(wrapper.recurringRegular(), c.regular);
        EXPECT_EQ(wrapper.recurringDisclaimer(), c.disclaimer);
        EXPECT_EQ(wrapper.recurringDetails(), c.rows);
    }
}

// The opposite case of a recurring record with its own amount: here none is set, so 1999 from the
// payment is shown as 19.99.
TEST(PaymentOptionsWrapper, RecurringAmountFallsBackToThePaymentAmount) {
    auto record = options(1999, "USD");
    record->setRecurrentInfo(regular());
    EXPECT_EQ(PaymentOptionsWrapper(record, kEnglish).recurringDetails(),
              std::vector{value(L::RecurringAmount, "19.99 USD")});
}

// One amount reaches the user by three routes: the button's text, the form's price and currency,
// and the recurring row. They must agree on the decimals, also when the amount is zero.
TEST(PaymentOptionsWrapper, ButtonCardAndChargedRowShowOneAmountWithTheCurrencysMinorUnits) {
    struct Case {
        std::int64_t amount;
        std::string currency;
        const char* shown;
        const char* chargedNow;
    };
    // The charged-now text is zero whatever the amount, but its decimals still follow the
    // currency: 1500 JPY gives "0 JPY" and 12345 BHD gives "0.000 BHD".
    const std::vector<Case> cases = {
        {0, "JPY", "0 JPY", "0 JPY"},
        {1500, "JPY", "1500 JPY", "0 JPY"},
        {0, "USD", "0.00 USD", "0.00 USD"},
        {1050, "USD", "10.50 USD", "0.00 USD"},
        {12345, "BHD", "12.345 BHD", "0.000 BHD"},
        {7, "KWD", "0.007 KWD", "0.000 KWD"},
    };
    const QLocale before;
    // The button's text is built from the value and currency, with no locale passed in, so the
    // default is pinned to English for the comparison. The default is process-wide, which is why
    // the previous one is put back at the end.
    QLocale::setDefault(kEnglish);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency + " " + std::to_string(c.amount));
        auto record = options(c.amount, c.currency);
        const auto wrapper = std::make_shared<const PaymentOptionsWrapper>(record, kEnglish);
        const auto summary = wrapper->summary();
        EXPECT_EQ(mobileSDK_UI::payButtonAmountText(mobileSDK_UI::PayButtonStyle::pay(summary.value, summary.currency))
                      .toStdString(),
                  c.shown);
        mobileSDK_UI::RootState state;
        state.paymentOptions = wrapper;
        const auto card = mobileSDK_UI::formOverview(state);
        // The form keeps price and currency apart; joined with a space they have to equal the
        // button's text.
        EXPECT_EQ((card.value("priceText").toString() + " " + card.value("currency").toString()).toStdString(), c.shown);

        // The record is changed after the summary and form checks, because a Verify action with a
        // registered recurrence adds the charged-now row.
        record->setAction(ActionType::Verify);
        record->setRecurrentInfo(regular());
        const auto rows = PaymentOptionsWrapper(record, kEnglish).recurringDetails();
        // front() on an empty vector is undefined, so an empty result has to stop the test here.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), value(L::RecurringChargedRightNow, c.chargedNow));
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace zelvoSDK
