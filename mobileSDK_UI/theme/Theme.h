/*
 * Exposes theme values to QML through read-only properties whose getters hold nothing themselves:
 * a colour getter goes through color() to the scheme installed in UIScheme, while a size or font
 * getter reads one of UIScheme's fixed objects. The declarations show the split, since what
 * depends on the scheme shares the schemeChanged notifier and the rest is CONSTANT. Image lookups
 * take arguments, so they are invokable methods without a notifier, and a binding gets its
 * dependency on the scheme from the isDark argument. A new entry needs both a property and a
 * getter, and a new colour needs its ColorRole as well.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/theme/ColorRole.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {

// The theme for QML: every colour role, dimension and named font by its member name
// (`Theme.brandPrimary`, `Theme.payButtonHeight`). Colours follow the installed scheme: when it
// is replaced, `schemeChanged` re-evaluates every binding that reads one, so the next frame
// shows the new scheme.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isDark READ isDark NOTIFY schemeChanged)
    Q_PROPERTY(QColor sheetDimming READ sheetDimming NOTIFY schemeChanged)
    Q_PROPERTY(QColor skeleton READ skeleton NOTIFY schemeChanged)
    Q_PROPERTY(QColor shimmerEdge READ shimmerEdge NOTIFY schemeChanged)
    Q_PROPERTY(QColor shimmerCenter READ shimmerCenter NOTIFY schemeChanged)
    Q_PROPERTY(QColor sheetBackground READ sheetBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor headerText READ headerText NOTIFY schemeChanged)
    Q_PROPERTY(QColor brandPrimary READ brandPrimary NOTIFY schemeChanged)
    Q_PROPERTY(QColor resultTableBackground READ resultTableBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor methodCellBorder READ methodCellBorder NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor overviewText READ overviewText NOTIFY schemeChanged)
    Q_PROPERTY(QColor methodCellHeaderBackground READ methodCellHeaderBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor methodCellBackground READ methodCellBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor methodIconTint READ methodIconTint NOTIFY schemeChanged)
    Q_PROPERTY(QColor closeButtonTint READ closeButtonTint NOTIFY schemeChanged)
    Q_PROPERTY(QColor linkText READ linkText NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputLabel READ inputLabel NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputHint READ inputHint NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBorder READ inputBorder NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBackground READ inputBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputLabelFocused READ inputLabelFocused NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBorderFocused READ inputBorderFocused NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBackgroundFocused READ inputBackgroundFocused NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputLabelError READ inputLabelError NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBorderError READ inputBorderError NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBackgroundError READ inputBackgroundError NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputDisabledText READ inputDisabledText NOTIFY schemeChanged)
    Q_PROPERTY(QColor inputBorderDisabled READ inputBorderDisabled NOTIFY schemeChanged)
    Q_PROPERTY(QColor requiredMark READ requiredMark NOTIFY schemeChanged)
    Q_PROPERTY(QColor policyText READ policyText NOTIFY schemeChanged)
    Q_PROPERTY(QColor loadingDots READ loadingDots NOTIFY schemeChanged)
    Q_PROPERTY(QColor savedCardAccent READ savedCardAccent NOTIFY schemeChanged)
    Q_PROPERTY(QColor loadingSubtitle READ loadingSubtitle NOTIFY schemeChanged)
    Q_PROPERTY(QColor checkboxBorder READ checkboxBorder NOTIFY schemeChanged)
    Q_PROPERTY(QColor checkboxBackground READ checkboxBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor checkboxCheckmark READ checkboxCheckmark NOTIFY schemeChanged)
    Q_PROPERTY(QColor checkboxChecked READ checkboxChecked NOTIFY schemeChanged)
    Q_PROPERTY(QColor errorTitle READ errorTitle NOTIFY schemeChanged)
    Q_PROPERTY(QColor infoCardText READ infoCardText NOTIFY schemeChanged)
    Q_PROPERTY(QColor infoCardDivider READ infoCardDivider NOTIFY schemeChanged)
    Q_PROPERTY(QColor infoCardSecondaryText READ infoCardSecondaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor cvvInfoTint READ cvvInfoTint NOTIFY schemeChanged)
    Q_PROPERTY(QString applePayButtonStyle READ applePayButtonStyle NOTIFY schemeChanged)
    Q_PROPERTY(qreal tinyFont READ tinyFont CONSTANT)
    Q_PROPERTY(qreal smallFont READ smallFont CONSTANT)
    Q_PROPERTY(qreal middleFont READ middleFont CONSTANT)
    Q_PROPERTY(qreal bigFont READ bigFont CONSTANT)
    Q_PROPERTY(qreal hugeFont READ hugeFont CONSTANT)
    Q_PROPERTY(qreal biggerFont READ biggerFont CONSTANT)
    Q_PROPERTY(qreal textFieldHeight READ textFieldHeight CONSTANT)
    Q_PROPERTY(qreal payButtonPayPriceSpacing READ payButtonPayPriceSpacing CONSTANT)
    Q_PROPERTY(qreal payButtonHeight READ payButtonHeight CONSTANT)
    Q_PROPERTY(qreal infoCardShortenedHeight READ infoCardShortenedHeight CONSTANT)
    Q_PROPERTY(qreal formSmallSpacing READ formSmallSpacing CONSTANT)
    Q_PROPERTY(qreal formLargeVerticalSpacing READ formLargeVerticalSpacing CONSTANT)
    Q_PROPERTY(qreal backgroundSheetCornerRadius READ backgroundSheetCornerRadius CONSTANT)
    Q_PROPERTY(qreal paymentMethodButtonHeight READ paymentMethodButtonHeight CONSTANT)
    Q_PROPERTY(qreal applePayButtonHeight READ applePayButtonHeight CONSTANT)
    Q_PROPERTY(qreal tinySpacing READ tinySpacing CONSTANT)
    Q_PROPERTY(qreal smallSpacing READ smallSpacing CONSTANT)
    Q_PROPERTY(qreal paymentDetailsSpacing READ paymentDetailsSpacing CONSTANT)
    Q_PROPERTY(qreal paymentOverviewSpacing READ paymentOverviewSpacing CONSTANT)
    Q_PROPERTY(qreal paymentDetailsButtonHeight READ paymentDetailsButtonHeight CONSTANT)
    Q_PROPERTY(qreal largeSpacing READ largeSpacing CONSTANT)
    Q_PROPERTY(qreal middleSpacing READ middleSpacing CONSTANT)
    Q_PROPERTY(qreal buttonCornerRadius READ buttonCornerRadius CONSTANT)
    Q_PROPERTY(qreal smallestCornerRadius READ smallestCornerRadius CONSTANT)
    Q_PROPERTY(qreal minimumTapAreaSize READ minimumTapAreaSize CONSTANT)
    Q_PROPERTY(qreal borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(qreal inputBorderWidth READ inputBorderWidth CONSTANT)
    Q_PROPERTY(qreal inputAccentedBorderWidth READ inputAccentedBorderWidth CONSTANT)
    Q_PROPERTY(qreal infoCardHeight READ infoCardHeight CONSTANT)
    Q_PROPERTY(qreal valueToCurrencySpacing READ valueToCurrencySpacing CONSTANT)
    Q_PROPERTY(qreal cancelButtonLoadingSubtitleSpacing READ cancelButtonLoadingSubtitleSpacing CONSTANT)
    Q_PROPERTY(qreal dividerHeight READ dividerHeight CONSTANT)
    Q_PROPERTY(QFont screenHeader READ screenHeader CONSTANT)

public:
    // Subscribes to UIScheme::changes(), which creates that process-wide object if nothing has
    // asked for it yet. The default argument matters: it lets the QML engine construct the
    // singleton itself. Several engines may each have their own Theme, and they still agree
    // because the state lives in UIScheme. Qt drops the connection when a Theme is destroyed, so
    // no destructor is needed.
    explicit Theme(QObject* parent = nullptr);

    // Asks the installed scheme on each call. Reading it as a property is what ties a QML binding
    // to schemeChanged: in a binding that calls sdkImage(name, Theme.isDark), the argument is the
    // tracked part and the call itself is not. With a literal true or false there, the image would
    // stay as it was after a scheme change.
    bool isDark() const;
    // The colour getters from here to cvvInfoTint follow one pattern, a fixed role handed to
    // color(). For example, Theme.brandPrimary calls brandPrimary(), which calls
    // color(ColorRole::BrandPrimary), which asks the installed scheme for that role. A getter
    // wired to the wrong role still compiles and shows a wrong colour without any error, so check
    // the name against the role when adding one.
    QColor sheetDimming() const { return color(ColorRole::SheetDimming); }
    QColor skeleton() const { return color(ColorRole::Skeleton); }
    QColor shimmerEdge() const { return color(ColorRole::ShimmerEdge); }
    QColor shimmerCenter() const { return color(ColorRole::ShimmerCenter); }
    QColor sheetBackground() const { return color(ColorRole::SheetBackground); }
    QColor headerText() const { return color(ColorRole::HeaderText); }
    QColor brandPrimary() const { return color(ColorRole::BrandPrimary); }
    QColor resultTableBackground() const { return color(ColorRole::ResultTableBackground); }
    QColor methodCellBorder() const { return color(ColorRole::MethodCellBorder); }
    QColor secondaryText() const { return color(ColorRole::SecondaryText); }
    QColor primaryText() const { return color(ColorRole::PrimaryText); }
    QColor overviewText() const { return color(ColorRole::OverviewText); }
    QColor methodCellHeaderBackground() const { return color(ColorRole::MethodCellHeaderBackground); }
    QColor methodCellBackground() const { return color(ColorRole::MethodCellBackground); }
    QColor methodIconTint() const { return color(ColorRole::MethodIconTint); }
    QColor closeButtonTint() const { return color(ColorRole::CloseButtonTint); }
    QColor linkText() const { return color(ColorRole::LinkText); }
    // The input colours come as one property per state, because a getter takes no state argument.
    // Label, border and background each have a plain, a Focused and an Error variant, while the
    // disabled state has a colour for text and border only. The QML side has to pick the variant,
    // and each one notifies on a scheme change whether or not it is in use.
    QColor inputLabel() const { return color(ColorRole::InputLabel); }
    QColor inputHint() const { return color(ColorRole::InputHint); }
    QColor inputBorder() const { return color(ColorRole::InputBorder); }
    QColor inputBackground() const { return color(ColorRole::InputBackground); }
    QColor inputLabelFocused() const { return color(ColorRole::InputLabelFocused); }
    QColor inputBorderFocused() const { return color(ColorRole::InputBorderFocused); }
    QColor inputBackgroundFocused() const { return color(ColorRole::InputBackgroundFocused); }
    QColor inputLabelError() const { return color(ColorRole::InputLabelError); }
    QColor inputBorderError() const { return color(ColorRole::InputBorderError); }
    QColor inputBackgroundError() const { return color(ColorRole::InputBackgroundError); }
    QColor inputDisabledText() const { return color(ColorRole::InputDisabledText); }
    QColor inputBorderDisabled() const { return color(ColorRole::InputBorderDisabled); }
    QColor requiredMark() const { return color(ColorRole::RequiredMark); }
    QColor policyText() const { return color(ColorRole::PolicyText); }
    QColor loadingDots() const { return color(ColorRole::LoadingDots); }
    QColor savedCardAccent() const { return color(ColorRole::SavedCardAccent); }
    QColor loadingSubtitle() const { return color(ColorRole::LoadingSubtitle); }
    // The four checkbox roles are likewise separate lookups with no checked argument, so the QML
    // item combines them according to its own state.
    QColor checkboxBorder() const { return color(ColorRole::CheckboxBorder); }
    QColor checkboxBackground() const { return color(ColorRole::CheckboxBackground); }
    QColor checkboxCheckmark() const { return color(ColorRole::CheckboxCheckmark); }
    QColor checkboxChecked() const { return color(ColorRole::CheckboxChecked); }
    QColor errorTitle() const { return color(ColorRole::ErrorTitle); }
    QColor infoCardText() const { return color(ColorRole::InfoCardText); }
    QColor infoCardDivider() const { return color(ColorRole::InfoCardDivider); }
    QColor infoCardSecondaryText() const { return color(ColorRole::InfoCardSecondaryText); }
    QColor cvvInfoTint() const { return color(ColorRole::CvvInfoTint); }
    // Hands the style to QML as the text that name() gives for the enum, "black" or "white", so
    // QML compares strings and needs no registered enum type. It depends on the scheme like a
    // colour does, which is why its property uses schemeChanged and is not CONSTANT.
    QString applePayButtonStyle() const;
    // The size getters from here to dividerHeight copy one field each out of the single dimension
    // object. That object is const and lives as long as the process, which is what allows
    // CONSTANT: QML may read the value once and never ask again. If dimensions ever become
    // replaceable, these properties need a notifier, or existing bindings will keep the old
    // numbers. The ones ending in Font are plain numbers, not QFont objects.
    qreal tinyFont() const { return UIScheme::dimensionScheme().tinyFont; }
    qreal smallFont() const { return UIScheme::dimensionScheme().smallFont; }
    qreal middleFont() const { return UIScheme::dimensionScheme().middleFont; }
    qreal bigFont() const { return UIScheme::dimensionScheme().bigFont; }
    qreal hugeFont() const { return UIScheme::dimensionScheme().hugeFont; }
    qreal biggerFont() const { return UIScheme::dimensionScheme().biggerFont; }
    qreal textFieldHeight() const { return UIScheme::dimensionScheme().textFieldHeight; }
    qreal payButtonPayPriceSpacing() const { return UIScheme::dimensionScheme().payButtonPayPriceSpacing; }
    qreal payButtonHeight() const { return UIScheme::dimensionScheme().payButtonHeight; }
    qreal infoCardShortenedHeight() const { return UIScheme::dimensionScheme().infoCardShortenedHeight; }
    qreal formSmallSpacing() const { return UIScheme::dimensionScheme().formSmallSpacing; }
    qreal formLargeVerticalSpacing() const { return UIScheme::dimensionScheme().formLargeVerticalSpacing; }
    qreal backgroundSheetCornerRadius() const { return UIScheme::dimensionScheme().backgroundSheetCornerRadius; }
    qreal paymentMethodButtonHeight() const { return UIScheme::dimensionScheme().paymentMethodButtonHeight; }
    qreal applePayButtonHeight() const { return UIScheme::dimensionScheme().applePayButtonHeight; }
    qreal tinySpacing() const { return UIScheme::dimensionScheme().tinySpacing; }
    qreal smallSpacing() const { return UIScheme::dimensionScheme().smallSpacing; }
    qreal paymentDetailsSpacing() const { return UIScheme::dimensionScheme().paymentDetailsSpacing; }
    qreal paymentOverviewSpacing() const { return UIScheme::dimensionScheme().paymentOverviewSpacing; }
    qreal paymentDetailsButtonHeight() const { return UIScheme::dimensionScheme().paymentDetailsButtonHeight; }
    qreal largeSpacing() const { return UIScheme::dimensionScheme().largeSpacing; }
    qreal middleSpacing() const { return UIScheme::dimensionScheme().middleSpacing; }
    qreal buttonCornerRadius() const { return UIScheme::dimensionScheme().buttonCornerRadius; }
    qreal smallestCornerRadius() const { return UIScheme::dimensionScheme().smallestCornerRadius; }
    qreal minimumTapAreaSize() const { return UIScheme::dimensionScheme().minimumTapAreaSize; }
    // The general border, the input border and the accented input border are read from three
    // separate fields, so none of them is derived from another here.
    qreal borderWidth() const { return UIScheme::dimensionScheme().borderWidth; }
    qreal inputBorderWidth() const { return UIScheme::dimensionScheme().inputBorderWidth; }
    qreal inputAccentedBorderWidth() const { return UIScheme::dimensionScheme().inputAccentedBorderWidth; }
    qreal infoCardHeight() const { return UIScheme::dimensionScheme().infoCardHeight; }
    qreal valueToCurrencySpacing() const { return UIScheme::dimensionScheme().valueToCurrencySpacing; }
    qreal cancelButtonLoadingSubtitleSpacing() const { return UIScheme::dimensionScheme().cancelButtonLoadingSubtitleSpacing; }
    qreal dividerHeight() const { return UIScheme::dimensionScheme().dividerHeight; }
    // Returns a copy of the font, so a caller that changes its QFont leaves the shared library
    // untouched. The library is built on the first call to fontLibrary() and is const from then
    // on, so CONSTANT holds here too.
    QFont screenHeader() const { return UIScheme::fontLibrary().screenHeader; }

    // The URL of an SDK image by the dark rule, empty when the bundle has none. Bindings pass
    // `Theme.isDark` so that they follow a scheme change.
    Q_INVOKABLE QUrl sdkImage(const QString& name, bool isDark) const;
    // The saved-card icon of a card type given by its raw value ("visa").
    Q_INVOKABLE QUrl savedCardIcon(const QString& cardType, bool isDark) const;

Q_SIGNALS:
    // Forwarded from UISchemeChanges::colorSchemeChanged by the connection made in the
    // constructor. One signal serves the colours, isDark and applePayButtonStyle, so a replacement
    // re-evaluates the bindings on all of them, even where the new scheme gives the same value.
    // UIScheme stores the new scheme before it emits, so a getter called from a handler already
    // reads the new one.
    void schemeChanged();

private:
    // The one path from the colour getters to the scheme. It is neither a slot nor invokable, so
    // QML cannot call it by role. A call like that would carry no notifier, and the binding would
    // miss scheme changes, whereas the named properties have one. The scheme pointer is fetched
    // anew on each call and must not be cached in a member, or the colours would stay with the old
    // scheme after a replacement.
    QColor color(ColorRole role) const;
};

}  // namespace mobileSDK_UI
