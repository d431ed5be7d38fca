#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenViewModel.h"

#include "Platform/qt/Accessibility.h"
#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/components/PaymentOverviewData.h"
#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRows.h"
#include "mobileSDK_UI/services/Localization.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }
QString text(L key) { return text(getString(sdkBundle(), rawValue(key))); }

ActionType actionOf(const std::optional<PaymentMethodsScreenState>& state) {
    return state && state->paymentOptions ? state->paymentOptions->action() : ActionType::Sale;
}

}  // namespace

PaymentMethodsScreenViewModel::PaymentMethodsScreenViewModel(QObject* parent) : ChildViewModel(parent) {
    connect(this, &ChildViewModelBase::stateChanged, this, &PaymentMethodsScreenViewModel::updateRowIds);
    // Row pictures have dark variants.
    connect(&UIScheme::changes(), &UISchemeChanges::colorSchemeChanged, this, &ChildViewModelBase::stateChanged);
}

PaymentMethodsScreenState PaymentMethodsScreenViewModel::mapState(const RootState& state) const {
    return PaymentMethodsScreenState::of(state);
}

std::optional<RootIntent> PaymentMethodsScreenViewModel::mapIntent(const PaymentMethodsIntent& intent) const {
    return RootIntent{RootIntent::PaymentMethodsScreenIntent{intent}};
}

QString PaymentMethodsScreenViewModel::title() const { return text(screenTitleKey(actionOf(state()))); }

QString PaymentMethodsScreenViewModel::amountCard() const {
    switch (actionOf(state())) {
        case ActionType::Verify:
            return QStringLiteral("verify");
        case ActionType::Tokenize:
            return QStringLiteral("none");
        case ActionType::Sale:
        case ActionType::Auth:
            break;
    }
    return QStringLiteral("payment");
}

QString PaymentMethodsScreenViewModel::priceText() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return formatDecimal(screen->paymentOptions->summary().value);
}

QString PaymentMethodsScreenViewModel::currency() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return text(screen->paymentOptions->summary().currency);
}

bool PaymentMethodsScreenViewModel::isVatIncluded() const {
    const auto screen = state();
    return screen && screen->isVatIncluded;
}

QVariantList PaymentMethodsScreenViewModel::recurringRows() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return recurringRowTexts(screen->paymentOptions->recurringDetails());
}

QVariantList PaymentMethodsScreenViewModel::detailRows() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return paymentDetailTexts(infoCardDetails(*screen->paymentOptions));
}

QString PaymentMethodsScreenViewModel::paymentID() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return text(screen->paymentOptions->paymentID());
}

QUrl PaymentMethodsScreenViewModel::logoSource() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return infoCardLogoSource(screen->paymentOptions->summary().logo);
}

QSizeF PaymentMethodsScreenViewModel::logoSize() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return infoCardLogoSize(screen->paymentOptions->summary().logo);
}

QString PaymentMethodsScreenViewModel::logoLabel() const {
    const auto screen = state();
    if (!screen || !screen->paymentOptions) return {};
    return QString::fromStdString(screen->paymentOptions->summary().logoLabel.value_or(""));
}

bool PaymentMethodsScreenViewModel::showsApplePayButton() const {
    const auto screen = state();
    return screen && mobileSDK_UI::showsApplePayButton(*screen);
}

QVariantMap PaymentMethodsScreenViewModel::rows() const {
    const auto screen = state();
    if (!screen) return {};
    QVariantMap rows;
    for (const auto& row : paymentMethodRows(*screen, UIScheme::colorScheme()->isDark())) {
        QVariantMap shown{
            {QStringLiteral("title"), text(row.methodTitle)},
            {QStringLiteral("isShown"), row.isShown},
            {QStringLiteral("isSavedAccount"), row.isSavedAccount},
            {QStringLiteral("isExpanded"), row.isExpanded},
            {QStringLiteral("isCollapsible"), row.isCollapsible},
            {QStringLiteral("hasHeader"), row.hasHeader},
            {QStringLiteral("content"), QString::fromUtf8(rawValue(row.content))},
            {QStringLiteral("image"), row.image ? row.image->source : QUrl()},
            {QStringLiteral("imageIsTemplate"), row.image && row.image->isTemplate},
            {QStringLiteral("iconUrl"), row.iconUrl ? text(*row.iconUrl) : QString()},
        };
        rows.insert(text(row.entity.identity()), shown);
    }
    return rows;
}

std::optional<PaymentMethodsListEntity> PaymentMethodsScreenViewModel::entity(const QString& rowId) const {
    const auto screen = state();
    if (!screen) return std::nullopt;
    const std::string id = rowId.toStdString();
    for (const auto& row : screen->paymentMethodsList) {
        if (row.identity() == id) return row;
    }
    return std::nullopt;
}

void PaymentMethodsScreenViewModel::updateRowIds() {
    QStringList ids;
    if (const auto screen = state()) {
        for (const auto& row : screen->paymentMethodsList) ids.push_back(text(row.identity()));
    }
    if (ids == rowIds_) return;
    rowIds_ = std::move(ids);
    Q_EMIT rowIdsChanged();
}

void PaymentMethodsScreenViewModel::select(const QString& rowId) {
    if (auto row = entity(rowId)) dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Select{std::move(*row)}});
}

void PaymentMethodsScreenViewModel::close() { dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Close{}}); }

void PaymentMethodsScreenViewModel::applePayTapped() {
    const auto screen = state();
    if (!screen) return;
    if (const auto method = applePayMethod(screen->paymentMethodsList)) {
        auto wallet = PaymentMethodsListEntity::paymentMethod(method);
        if (!screen->currentMethod || screen->currentMethod->identity() != wallet.identity()) {
            dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Select{std::move(wallet)}});
        }
    }
    dispatch(PaymentMethodsIntent{PaymentMethodsIntent::PayWithApplePay{{}, false}});
}

void PaymentMethodsScreenViewModel::appeared(QObject* screen) {
    const auto shown = state();
    if (shown && opensWalletOnAppear(*shown) && !shown->isWalletShownOnAppear) {
        dispatch(PaymentMethodsIntent{PaymentMethodsIntent::PayWithApplePay{{}, true}});
    }
    platform::announceScreenChanged(screen);
}

}  // namespace mobileSDK_UI
