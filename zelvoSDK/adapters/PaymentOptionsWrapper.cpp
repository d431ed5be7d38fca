/*
 * Answers the UI's questions about a payment from the host's options record, converting raw
 * numbers, texts and pictures into UI types. The getters share only publicType and the locale and
 * keep no results, so they can be called in any order. Small helpers guard the conversions: enum
 * values are range-checked, dates are bounded and parsed, amounts get their currency's decimals.
 * The recurring answers build on these helpers, and a row whose data is unset or unreadable is
 * left out instead of being shown raw.
 */
#include "zelvoSDK/adapters/PaymentOptionsWrapper.h"

#include <limits>

#include <QDate>
#include <QImage>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/components/PictureDecoding.h"
#include "mobileSDK_UI/services/ShownText.h"
#include "zelvoSDK/adapters/CoreObjectAdapters.h"
#include "zelvoSDK/adapters/CurrencyMinorUnits.h"

namespace zelvoSDK {
namespace {

using mobileSDK_UI::L;
using mobileSDK_UI::RecurringDetailDescription;
using mobileSDK_UI::RecurringDetailsData;

// paymentInfo() must be set before a getter that comes through here is called, because it is
// dereferenced without a check. The result refers to the record's own data and is not a copy.
const tazu::core::PaymentInfo& infoOf(const zelvoSDK::PaymentOptions& options) { return *options.paymentInfo(); }

// A raw value the UI has no case for (set unchecked by the host) reads as Sale.
mobileSDK_UI::ActionType uiAction(const zelvoSDK::PaymentOptions& options) {
    // The range is tested before the cast because narrowing could turn a foreign value into a real
    // case: 4294967297 cut to 32 bits is 1.
    const auto raw = rawValue(options.action());
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        return mobileSDK_UI::ActionType::Sale;
    }
    return mobileSDK_UI::actionTypeFromRawValue(static_cast<int>(raw)).value_or(mobileSDK_UI::ActionType::Sale);
}

// The match is exact, so an unset type, a lowercase "r" or a longer text all count as not regular.
bool isRegularType(const RecurrentInfo& info) { return info.type() && rawValue(*info.type()) == "R"; }

// An amount in minor units as the pay button writes it: "1999" in USD is "19.99 USD", in JPY
// "1999 JPY".
std::string amountText(std::int64_t amount, const std::string& currency, const QLocale& locale) {
    return mobileSDK_UI::amountText({amount, currencyMinorUnits(currency)}, currency, locale).toStdString();
}

// Longer than any "dd-MM-yyyy" date: the host's texts are unchecked and may be megabytes long,
// which would be converted and parsed on every read only to be refused.
constexpr std::size_t kLongestDateText = 32;

// A "dd-MM-yyyy" date written as the full month name, day and year ("March 5, 2025").
std::optional<std::string> longDate(const std::string& text, const QLocale& locale) {
    if (text.size() > kLongestDateText) return std::nullopt;
    // An impossible date such as "31-02-2025" parses to an invalid QDate, so the caller gets
    // nothing and drops its row.
    const QDate date = QDate::fromString(QString::fromStdString(text), QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid()) return std::nullopt;
    // Only the month name follows the locale; the order, the comma and the digits are fixed. The
    // day loses its leading zero while the year is padded to four digits, so "05-03-0987" ends in
    // "5, 0987".
    return QStringLiteral("%1 %2, %3")
        .arg(locale.standaloneMonthName(date.month(), QLocale::LongFormat))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .toStdString();
}

std::optional<L> periodKey(RecurrentPeriod period) {
    // There is no default case, so compilers can warn when a period is added without a key. A
    // value outside the enumerators falls through to nullopt, and the period row is then omitted.
    switch (period) {
        case RecurrentPeriod::Day: return L::RecurringPeriodDaily;
        case RecurrentPeriod::Week: return L::RecurringPeriodWeekly;
        case RecurrentPeriod::Month: return L::RecurringPeriodMonthly;
        case RecurrentPeriod::Quarter: return L::RecurringPeriodQuarterly;
        case RecurrentPeriod::Year: return L::RecurringPeriodAnnually;
    }
    return std::nullopt;
}

RecurringDetailsData valueRow(L title, std::string text) {
    return {title, RecurringDetailDescription{RecurringDetailDescription::Value{std::move(text)}}};
}

// Built out of line: g++ 12 takes the text of the other alternative for uninitialised once it
// inlines the variant's move into the caller.
[[gnu::noinline]] RecurringDetailsData keyRow(L title, L key) {
    return {title, RecurringDetailDescription{RecurringDetailDescription::Localizable{key}}};
}

}  // namespace

std::optional<std::string> PaymentOptionsWrapper::languageCode() const { return infoOf(*publicType).languageCode; }

mobileSDK_UI::ActionType PaymentOptionsWrapper::action() const { return uiAction(*publicType); }

mobileSDK_UI::PaymentSummaryData PaymentOptionsWrapper::summary() const {
    const auto& info = infoOf(*publicType);
    std::optional<QImage> logo;
    std::optional<std::string> logoLabel;
    if (const auto& image = publicType->logoImage()) {
        logo = mobileSDK_UI::decodePicture(QByteArray(reinterpret_cast<const char*>(image->encoded.data()),
                                                      static_cast<qsizetype>(image->encoded.size())));
        // The label is passed on only with a decoded picture, so the UI never gets a description
        // of a logo it cannot show.
        if (logo) logoLabel = image->accessibilityLabel;
    }
    // The amount stays an integer beside its number of decimals, so no floating-point rounding
    // touches it: 1999 with 2 decimals stands for 19.99.
    return {std::move(logo), info.paymentCurrency,
            mobileSDK_UI::Decimal{info.paymentAmount, currencyMinorUnits(info.paymentCurrency)}, std::move(logoLabel)};
}

std::vector<mobileSDK_UI::PaymentDetailData> PaymentOptionsWrapper::details() const {
    std::vector<mobileSDK_UI::PaymentDetailData> rows{{L::TitlePaymentId, paymentID(), true}};
    // The description row depends on the description being set, not on its content, so one that is
    // set but empty still gets a row.
    if (auto description = paymentDescription()) {
        rows.push_back({L::TitlePaymentInformationDescription, std::move(*description), false});
    }
    return rows;
}

std::vector<std::shared_ptr<const mobileSDK_UI::AdditionalField>> PaymentOptionsWrapper::uiAdditionalFields() const {
    std::vector<std::shared_ptr<const mobileSDK_UI::AdditionalField>> fields;
    if (const auto& list = publicType->additionalFields()) {
        for (const auto& field : *list) {
            // Null entries are skipped here, so the resulting list may be shorter than the host's.
            // An unset list gives an empty one.
            if (field) fields.push_back(std::make_shared<const AdditionalFieldWrapper>(field->wireName(), field->value));
        }
    }
    return fields;
}

// Any raw value other than zero turns mock mode on, including one that matches no known case.
bool PaymentOptionsWrapper::isMockModeEnabled() const { return rawValue(publicType->mockModeType()) != 0; }

std::optional<QColor> PaymentOptionsWrapper::brandColorOverride() const {
    const auto& color = publicType->brandColor();
    if (!color) return std::nullopt;
    // Components are fractions in which 1.0 is full strength, not numbers up to 255.
    return QColor::fromRgbF(static_cast<float>(color->red), static_cast<float>(color->green),
                            static_cast<float>(color->blue), static_cast<float>(color->alpha));
}

std::optional<std::string> PaymentOptionsWrapper::applePayMerchantID() const {
    const auto& apple = publicType->applePayOptions();
    // Unset Apple Pay options and options without a merchant ID give the same empty answer, so
    // callers cannot tell the two apart.
    return apple ? apple->applePayMerchantID : std::nullopt;
}

std::optional<std::string> PaymentOptionsWrapper::appleCountryCode() const {
    const auto& apple = publicType->applePayOptions();
    return apple ? apple->countryCode : std::nullopt;
}

// The UI only shows these, so they reach it bounded; the requests take the host's own values.
std::string PaymentOptionsWrapper::paymentID() const { return mobileSDK_UI::shownText(infoOf(*publicType).paymentId); }

std::optional<std::string> PaymentOptionsWrapper::paymentDescription() const {
    const auto& description = infoOf(*publicType).paymentDescription;
    if (!description) return std::nullopt;
    return mobileSDK_UI::shownText(*description);
}

std::optional<std::string> PaymentOptionsWrapper::applePayDescription() const {
    const auto& apple = publicType->applePayOptions();
    return apple ? apple->applePayDescription : std::nullopt;
}

// Handed over whole, without the shortening for display that paymentID() goes through, since a cut
// token would no longer be the same token.
std::optional<std::string> PaymentOptionsWrapper::token() const { return infoOf(*publicType).token; }

std::shared_ptr<const mobileSDK_UI::RecipientInfo> PaymentOptionsWrapper::recipientInfo() const {
    const auto& recipient = publicType->recipientInfo();
    // Null means the host gave no recipient; the check keeps the adapter from being built around
    // nothing.
    if (!recipient) return nullptr;
    return std::make_shared<const RecipientInfoWrapper>(recipient);
}

std::set<mobileSDK_UI::ScreenDisplayMode> PaymentOptionsWrapper::screenDisplayModes() const {
    std::set<mobileSDK_UI::ScreenDisplayMode> modes;
    for (const auto mode : publicType->screenDisplayModes()) {
        const auto raw = rawValue(mode);
        // The same narrowing guard as in uiAction, but an unknown mode is dropped here instead of
        // replaced by a default. The set also merges repeated modes.
        if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) continue;
        if (auto ui = mobileSDK_UI::screenDisplayModeFromRawValue(static_cast<int>(raw))) modes.insert(*ui);
    }
    return modes;
}

bool PaymentOptionsWrapper::recurringRegister() const {
    const auto& recurrent = publicType->recurrentInfo();
    return recurrent && recurrent->register_();
}

bool PaymentOptionsWrapper::recurringRegular() const {
    const auto& recurrent = publicType->recurrentInfo();
    return recurrent && isRegularType(*recurrent);
}

std::vector<mobileSDK_UI::RecurringDetailsData> PaymentOptionsWrapper::recurringDetails() const {
    const auto& recurrent = publicType->recurrentInfo();
    // Both conditions are needed: a regular type without registration gives no rows, and neither
    // does registration of another type.
    if (!recurrent || !recurrent->register_() || !isRegularType(*recurrent)) return {};
    const auto& info = infoOf(*publicType);
    std::vector<RecurringDetailsData> rows;
    // Verification charges nothing now, so the row states a zero amount in the payment's currency,
    // for example "0.00 USD".
    if (uiAction(*publicType) == mobileSDK_UI::ActionType::Verify) {
        rows.push_back(valueRow(L::RecurringChargedRightNow, amountText(0, info.paymentCurrency, locale_)));
    }
    if (recurrent->startDate()) {
        if (auto date = longDate(*recurrent->startDate(), locale_)) rows.push_back(valueRow(L::RecurringStartDate, *date));
    }
    // Only an unset recurring amount falls back to the payment's own; an explicit zero is kept and
    // shown as zero.
    const auto amount = recurrent->amount().value_or(info.paymentAmount);
    rows.push_back(valueRow(L::RecurringAmount, amountText(amount, info.paymentCurrency, locale_)));
    // The period names mean "every one", so they fit only an interval of 1, which an unset
    // interval also counts as. Every 2 months would be wrongly shown as monthly, so that row is
    // left out.
    if (recurrent->period() && (!recurrent->interval() || *recurrent->interval() == 1)) {
        if (auto key = periodKey(*recurrent->period())) {
            rows.push_back(keyRow(L::RecurringPeriodLabel, *key));
        }
    }
    // The lengths are added up before joining so that huge host texts are never concatenated.
    // "05", "03" and "2027" total 8 and join to the 10 characters of "05-03-2027". A total of 31
    // passes here but becomes 33 with the dashes, and longDate refuses it.
    if (recurrent->expiryDay() && recurrent->expiryMonth() && recurrent->expiryYear() &&
        recurrent->expiryDay()->size() + recurrent->expiryMonth()->size() + recurrent->expiryYear()->size() <
            kLongestDateText) {
        const auto text = *recurrent->expiryDay() + "-" + *recurrent->expiryMonth() + "-" + *recurrent->expiryYear();
        if (auto date = longDate(text, locale_)) rows.push_back(valueRow(L::RecurringTypeExpiryDate, *date));
    }
    return rows;
}

std::optional<mobileSDK_UI::L> PaymentOptionsWrapper::recurringDisclaimer() const {
    const auto& recurrent = publicType->recurrentInfo();
    if (!recurrent || !recurrent->register_()) return std::nullopt;
    // Registration with an unset type, or any type other than "R", gets the express text.
    return isRegularType(*recurrent) ? L::RecurringTypeRegular : L::RecurringTypeExpress;
}

bool PaymentOptionsWrapper::isDarkThemeOn() const { return publicType->isDarkThemeOn(); }

bool PaymentOptionsWrapper::hideScanningCards() const { return publicType->hideScanningCards(); }

}  // namespace zelvoSDK
