#pragma once

#include <string>

#include <QLocale>
#include <QString>

#include "mobileSDK_UI/contract/Decimal.h"
#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// What the pay button says: the step it performs. Only Pay carries data: the amount in major
// units (its scale is the currency's number of minor units) and the currency text.
struct PayButtonStyle {
    enum class Kind { Pay, Continue, Tokenize, Verify, Proceed, TryAgain, Done, Close };

    Kind kind = Kind::Pay;
    Decimal amount;
    std::string currency;

    static PayButtonStyle pay(Decimal amount, std::string currency) { return {Kind::Pay, amount, std::move(currency)}; }
    static PayButtonStyle of(Kind kind) { return {kind, {}, {}}; }
};

// The text key of the button's title.
L payButtonTitleKey(PayButtonStyle::Kind kind);

// The looked-up title text of the style.
QString payButtonTitle(const PayButtonStyle& style);

// The bold amount text of a Pay button, "<amount> <currency>": the amount with as many fraction
// digits as its scale (the currency's minor units), the locale's decimal separator and no
// grouping: "1234.50 EUR", "1000 JPY", "1,250 BHD" in a decimal-comma locale. Empty for the other
// styles.
QString payButtonAmountText(const PayButtonStyle& style, const QLocale& locale = QLocale());

// An exact decimal written with `scale` fraction digits, the locale's decimal separator and no
// grouping separator.
QString formatDecimal(Decimal value, const QLocale& locale = QLocale());

// An amount as every screen writes it, "<amount> <currency>"; the amount's scale is the
// currency's number of minor units.
QString amountText(Decimal value, const std::string& currency, const QLocale& locale = QLocale());

}  // namespace mobileSDK_UI
