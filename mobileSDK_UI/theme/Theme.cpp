/*
 * Answers each QML read by asking UIScheme again and stores nothing, so a getter gives the new
 * value as soon as the scheme is replaced.
 */
#include "mobileSDK_UI/theme/Theme.h"

#include "mobileSDK_UI/theme/SdkImage.h"

namespace mobileSDK_UI {

Theme::Theme(QObject* parent) : QObject(parent) {
    // Connects signal to signal, so a scheme replacement emits the notifier of the
    // scheme-dependent properties without a slot between.
    connect(&UIScheme::changes(), &UISchemeChanges::colorSchemeChanged, this, &Theme::schemeChanged);
}

bool Theme::isDark() const { return UIScheme::colorScheme()->isDark(); }

QColor Theme::color(ColorRole role) const { return UIScheme::colorScheme()->color(role); }

QString Theme::applePayButtonStyle() const {
    const auto style = name(UIScheme::colorScheme()->applePayButtonStyle());
    return QString::fromLatin1(style.data(), qsizetype(style.size()));
}

QUrl Theme::sdkImage(const QString& name, bool isDark) const {
    // QML gets an empty URL in place of nullopt.
    return mobileSDK_UI::sdkImage(name.toStdString(), isDark).value_or(QUrl());
}

QUrl Theme::savedCardIcon(const QString& cardType, bool isDark) const {
    const auto type = cardTypeFromRawValue(cardType.toStdString());
    // An unknown raw value ends here, before an image is looked up.
    if (!type) return {};
    return mobileSDK_UI::savedCardIcon(*type, isDark).value_or(QUrl());
}

}  // namespace mobileSDK_UI
