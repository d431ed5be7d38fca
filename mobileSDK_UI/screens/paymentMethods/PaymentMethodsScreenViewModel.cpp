/*
 * Connects the payment-methods screen to the root state: getters and rows go out to the view, taps
 * go back as intents. Two caches keep state changes cheap. The overview texts are built when a
 * getter first asks and kept until the options or the VAT flag change; the rows are rebuilt in
 * update() only when something they are made from differs. Every state change runs update(), and a
 * change of colour scheme is sent through the same signal.
 */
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

// Covers a missing state as well as missing options; both count as a Sale.
ActionType actionOf(const std::optional<PaymentMethodsScreenState>& state) {
    return state && state->paymentOptions ? state->paymentOptions->action() : ActionType::Sale;
}

}  // namespace

PaymentMethodsScreenViewModel::PaymentMethodsScreenViewModel(QObject* parent) : ChildViewModel(parent) {
    connect(this, &ChildViewModelBase::stateChanged, this, &PaymentMethodsScreenViewModel::update);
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

// The options are compared by pointer, so a new options object makes the cache stale even with
// equal contents. Without a parent, only an overview built without options is current.
bool PaymentMethodsScreenViewModel::overviewIsCurrent() const {
    const auto* parent = parentViewModel();
    if (!overview_ || !parent) return overview_ && !overview_->options && !parent;
    const RootState& root = parent->state();
    return overview_->options == root.paymentOptions && overview_->isVatIncluded == mobileSDK_UI::isVatIncluded(root);
}

// Reads the parent's root state directly and so needs no mapped screen state. The reference points
// into the cache and holds until the next rebuild, which is why the getters return copies.
const PaymentMethodsScreenViewModel::Overview& PaymentMethodsScreenViewModel::overview() const {
    if (overviewIsCurrent()) return *overview_;
    Overview built;
    if (const auto* parent = parentViewModel()) {
        const RootState& root = parent->state();
        built.options = root.paymentOptions;
        built.isVatIncluded = mobileSDK_UI::isVatIncluded(root);
    }
    // Without options the texts stay empty, but the result is cached all the same and counts as
    // current until options arrive.
    if (const auto& options = built.options) {
        const auto summary = options->summary();
        built.priceText = formatDecimal(summary.value);
        built.currency = text(summary.currency);
        built.recurringRows = recurringRowTexts(options->recurringDetails());
        built.detailRows = paymentDetailTexts(infoCardDetails(*options));
        built.paymentID = text(options->paymentID());
        built.logoSource = infoCardLogoSource(summary.logo);
        built.logoSize = infoCardLogoSize(summary.logo);
        built.logoLabel = QString::fromStdString(summary.logoLabel.value_or(""));
    }
    overview_ = std::move(built);
    return *overview_;
}

QString PaymentMethodsScreenViewModel::priceText() const { return overview().priceText; }

QString PaymentMethodsScreenViewModel::currency() const { return overview().currency; }

bool PaymentMethodsScreenViewModel::isVatIncluded() const { return overview().isVatIncluded; }

QVariantList PaymentMethodsScreenViewModel::recurringRows() const { return overview().recurringRows; }

QVariantList PaymentMethodsScreenViewModel::detailRows() const { return overview().detailRows; }

QString PaymentMethodsScreenViewModel::paymentID() const { return overview().paymentID; }

QUrl PaymentMethodsScreenViewModel::logoSource() const { return overview().logoSource; }

QSizeF PaymentMethodsScreenViewModel::logoSize() const { return overview().logoSize; }

QString PaymentMethodsScreenViewModel::logoLabel() const { return overview().logoLabel; }

bool PaymentMethodsScreenViewModel::showsApplePayButton() const {
    const auto screen = state();
    // Qualified because the member of the same name hides the free function.
    return screen && mobileSDK_UI::showsApplePayButton(*screen);
}

// Looks the id up in the present state, so an id from a row that has since gone gives nothing.
std::optional<PaymentMethodsListEntity> PaymentMethodsScreenViewModel::entity(const QString& rowId) const {
    const auto screen = state();
    if (!screen) return std::nullopt;
    const std::string id = rowId.toStdString();
    for (const auto& row : screen->paymentMethodsList) {
        if (row.identity() == id) return row;
    }
    return std::nullopt;
}

void PaymentMethodsScreenViewModel::update() {
    // Only announces the change; the next getter call rebuilds the texts. Must run before the
    // early returns below, which concern the rows alone.
    if (!overviewIsCurrent()) Q_EMIT overviewChanged();
    const auto screen = state();
    if (!screen) return;
    RowInputs inputs;
    inputs.entities.reserve(screen->paymentMethodsList.size());
    for (const auto& row : screen->paymentMethodsList) {
        // Takes the address of whatever the entity holds, as a cheap mark: a replaced account or
        // method object changes it even if its identity is the same.
        inputs.entities.push_back(std::visit([](const auto& held) -> const void* { return held.get(); }, row.entityType));
    }
    if (screen->currentMethod) inputs.currentMethod = screen->currentMethod->identity();
    // Together the inputs must cover all that paymentMethodRows reads from the state. Typed form
    // data is not among them, so typing rebuilds no rows; a new dependency there needs a member
    // here, or rows go stale.
    inputs.action = actionOf(screen);
    inputs.hasCardMethod = screen->firstCardMethod != nullptr;
    inputs.isDark = UIScheme::colorScheme()->isDark();
    // Before the first run rowInputs_ is empty and equals nothing, so the rows are built.
    if (rowInputs_ == inputs) return;
    rowInputs_ = std::move(inputs);
    // Reads isDark from rowInputs_ because inputs has just been moved from.
    rows_.setRows(paymentMethodRows(*screen, rowInputs_->isDark));
}

void PaymentMethodsScreenViewModel::select(const QString& rowId) {
    // A tap on a row that is no longer listed is dropped.
    if (auto row = entity(rowId)) dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Select{std::move(*row)}});
}

void PaymentMethodsScreenViewModel::close() { dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Close{}}); }

void PaymentMethodsScreenViewModel::applePayTapped() {
    const auto screen = state();
    if (!screen) return;
    if (const auto method = applePayMethod(screen->paymentMethodsList)) {
        auto wallet = PaymentMethodsListEntity::paymentMethod(method);
        // Select is sent only if the wallet is not the open row already, and before the payment
        // intent, so the wallet is selected by the time payment starts.
        if (!screen->currentMethod || screen->currentMethod->identity() != wallet.identity()) {
            dispatch(PaymentMethodsIntent{PaymentMethodsIntent::Select{std::move(wallet)}});
        }
    }
    dispatch(PaymentMethodsIntent{PaymentMethodsIntent::PayWithApplePay{{}, false}});
}

void PaymentMethodsScreenViewModel::appeared(QObject* screen) {
    const auto shown = state();
    // The flag in the state keeps the wallet from opening again when the screen reappears. The
    // true in the intent marks an opening without a tap; applePayTapped sends false.
    if (shown && opensWalletOnAppear(*shown) && !shown->isWalletShownOnAppear) {
        dispatch(PaymentMethodsIntent{PaymentMethodsIntent::PayWithApplePay{{}, true}});
    }
    // Outside the condition, so the screen change is announced whether or not the wallet opens.
    platform::announceScreenChanged(screen);
}

}  // namespace mobileSDK_UI
