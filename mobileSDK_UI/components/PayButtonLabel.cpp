/*
 * Turns a button style into a localized title and, for Pay, an amount text. A title goes from kind
 * to text key to looked-up string. An amount is built from the decimal's integer units by editing
 * their digits as text, without floating point, so no digit is lost to rounding.
 */
#include "mobileSDK_UI/components/PayButtonLabel.h"

#include <cstdlib>

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

L payButtonTitleKey(PayButtonStyle::Kind kind) {
    switch (kind) {
        case PayButtonStyle::Kind::Pay: return L::ButtonPay;
        case PayButtonStyle::Kind::Continue: return L::ButtonConfirmation;
        case PayButtonStyle::Kind::Tokenize: return L::ButtonTokenize;
        case PayButtonStyle::Kind::Verify: return L::ButtonAuthorize;
        case PayButtonStyle::Kind::Proceed: return L::ButtonProceed;
        case PayButtonStyle::Kind::TryAgain: return L::ButtonTryAgain;
        case PayButtonStyle::Kind::Done: return L::ButtonDone;
        case PayButtonStyle::Kind::Close: return L::ButtonClose;
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case; this line
    // serves a value outside the enumeration.
    return L::ButtonPay;
}

QString payButtonTitle(const PayButtonStyle& style) {
    return QString::fromStdString(getString(sdkBundle(), rawValue(payButtonTitleKey(style.kind))));
}

QString formatDecimal(Decimal value, const QLocale& locale) {
    const bool negative = value.units < 0;
    // Written from the magnitude as unsigned, so the most negative value does not overflow.
    const auto magnitude = negative ? 0 - static_cast<unsigned long long>(value.units)
                                    : static_cast<unsigned long long>(value.units);
    QString digits = QString::number(magnitude);
    const int scale = value.scale < 0 ? 0 : value.scale;
    // A negative scale stands for trailing zeros: units 12 with scale -2 become "1200", and no
    // decimal point is inserted.
    if (value.scale < 0) digits += QString(-value.scale, QLatin1Char('0'));
    // Pads so that at least one digit stands before the decimal point: units 5 with scale 2 become
    // "005", then "0.05" once the point is inserted.
    if (digits.size() <= scale) digits.prepend(QString(scale - digits.size() + 1, QLatin1Char('0')));
    QString text = digits;
    if (scale > 0) text.insert(text.size() - scale, locale.decimalPoint());
    if (negative && magnitude != 0) text.prepend(locale.negativeSign());
    return text;
}

QString amountText(Decimal value, const std::string& currency, const QLocale& locale) {
    return formatDecimal(value, locale) + QLatin1Char(' ') + QString::fromStdString(currency);
}

QString payButtonAmountText(const PayButtonStyle& style, const QLocale& locale) {
    if (style.kind != PayButtonStyle::Kind::Pay) return {};
    return amountText(style.amount, style.currency, locale);
}

}  // namespace mobileSDK_UI
