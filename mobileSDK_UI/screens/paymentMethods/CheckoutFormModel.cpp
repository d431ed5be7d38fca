/*
 * Runs one checkout form, from its stored values to the intent its button sends. Once screen and
 * row are both set, build() picks the form, creates its inputs from the stored FormData and
 * connects them. Each edit then reads the stored data, changes one value and dispatches the whole
 * as a Store intent, while validity is read from the inputs themselves. pay() takes its values
 * from the stored data again, so an edit that was not stored would not be sent.
 */
#include "mobileSDK_UI/screens/paymentMethods/CheckoutFormModel.h"

#include <utility>

#include "Platform/NotificationCenter.h"
#include "mobileSDK_UI/components/AttributedText.h"
#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

QString uiText(const std::string& value) { return QString::fromStdString(value); }
QString uiText(L key) { return uiText(getString(sdkBundle(), rawValue(key))); }

// The stored expiry has no "/".
QString expiryDigits(const std::string& shown) {
    // "12/30" becomes "1230", the form in which the expiry input gets its text.
    QString digits = uiText(shown);
    digits.remove(QLatin1Char('/'));
    return digits;
}

}  // namespace

CheckoutFormModel::CheckoutFormModel(QObject* parent) : QObject(parent) {}

CheckoutFormModel::~CheckoutFormModel() = default;

void CheckoutFormModel::setScreen(PaymentMethodsScreenViewModel* screen) {
    // The first screen stays for good; a null one is ignored and does not use up that one chance.
    if (screen_ || !screen) return;
    screen_ = screen;
    // Titles, amounts and disclaimers are computed from the screen's state on each read, so a
    // state change has to make QML read them again.
    connect(screen, &ChildViewModelBase::stateChanged, this, &CheckoutFormModel::changed);
    build();
}

void CheckoutFormModel::setRowId(const QString& rowId) {
    // An empty id is ignored, so a binding that starts out empty can still deliver the real id
    // later.
    if (!rowId_.isEmpty() || rowId.isEmpty()) return;
    rowId_ = rowId;
    build();
}

std::shared_ptr<const PaymentOptions> CheckoutFormModel::options() const {
    const auto state = screen_ ? screen_->state() : std::nullopt;
    return state ? state->paymentOptions : nullptr;
}

ActionType CheckoutFormModel::action() const {
    const auto paymentOptions = options();
    return paymentOptions ? paymentOptions->action() : ActionType::Sale;
}

// Returns a copy: changing it has no effect until it goes through store().
FormData CheckoutFormModel::formValues() const {
    const auto state = screen_ ? screen_->state() : std::nullopt;
    if (!state || !state->currentFormData) return {};
    return *state->currentFormData;
}

// Made once, when the form has its screen and its row (QML sets them in either order).
void CheckoutFormModel::build() {
    if (entity_ || !screen_ || rowId_.isEmpty()) return;
    const auto state = screen_->state();
    entity_ = screen_->entity(rowId_);
    if (!state || !entity_) return;
    form_ = rowContent(*entity_, *state);
    savedCard_ = entity_->account();
    // A saved card takes its customer fields from the first card method, not from a method of its
    // own row.
    method_ = savedCard_ ? state->firstCardMethod : entity_->method();
    // Without a method the list stays empty and fieldCount() gives 0.
    if (method_) fields_ = checkoutCustomerFields(*method_, action());

    const FormData values = formValues();
    if (form_ == RowContent::NewCard || form_ == RowContent::Tokenize) {
        // makeInput() sets the stored text before textChanged is connected below, so filling the
        // form does not store the same values again.
        cardNumber_ = makeInput(FieldInput::Kind::CardNumber, uiText(values.cardNumber));
        cardNumber_->setPaymentMethod(method_);
        cardHolder_ = makeInput(FieldInput::Kind::CardHolder, uiText(values.cardHolder));
        expiry_ = makeInput(FieldInput::Kind::Expiry, uiText(values.cardExpiry));
        connect(cardNumber_, &FieldInput::textChanged, this,
                [this] { storeWith([](FormData& data, const QString& typed) { data.cardNumber = typed.toStdString(); },
                                   cardNumber_->text()); });
        connect(cardHolder_, &FieldInput::textChanged, this,
                [this] { storeWith([](FormData& data, const QString& typed) { data.cardHolder = typed.toStdString(); },
                                   cardHolder_->text()); });
        connect(expiry_, &FieldInput::textChanged, this,
                [this] { storeWith([](FormData& data, const QString& typed) { data.cardExpiry = typed.toStdString(); },
                                   expiry_->text()); });
    }
    // This form needs an account on the row: savedCard_ is used here and in pay() without a null
    // check.
    if (form_ == RowContent::SavedCard) {
        // The saved card's expiry is shown, never edited or stored.
        const auto savedExpiry = savedCard_->savedCardExpiry();
        expiry_ = makeInput(FieldInput::Kind::Expiry, savedExpiry ? expiryDigits(savedExpiry->stringValue()) : QString());
        expiry_->setDisabled(true);
    }
    if (form_ == RowContent::NewCard || form_ == RowContent::SavedCard) {
        cvv_ = makeInput(FieldInput::Kind::Cvv, uiText(values.cardCVV));
        // The brand is known from the account, so the code's type is set once here and
        // updateCvvType() is not used for this form.
        if (savedCard_) cvv_->setCardType(QString::fromUtf8(rawValue(savedCard_->savedAccountCardType())));
        connect(cvv_, &FieldInput::textChanged, this,
                [this] { storeWith([](FormData& data, const QString& typed) { data.cardCVV = typed.toStdString(); },
                                   cvv_->text()); });
    }
    // Only the new-card form has both inputs: Tokenize has no code and a saved card has no number.
    if (cardNumber_ && cvv_) {
        connect(cardNumber_, &FieldInput::checked, this, &CheckoutFormModel::updateCvvType);
        // A stored number is already in its input by now, so its brand is applied without waiting
        // for the next check.
        updateCvvType();
    }

    // The wallet form's fields count as valid until one reports otherwise, so its first state is
    // what the pre-filled values really are; the card forms wait for their fields' reports.
    isCustomerFieldsValid_ = form_ == RowContent::ApplePay;
    // fields_ may hold fields that are not shown inline; fieldCount() still counts them for the
    // button and its validity.
    if (showsInlineCustomerFields(form_, fields_.size())) {
        const auto paymentOptions = options();
        customerFields_ = new EmbeddedCustomerFields(
            fields_, paymentOptions ? paymentOptions->uiAdditionalFields() : std::vector<std::shared_ptr<const AdditionalField>>{},
            values.customerFieldValues,
            [this](const std::vector<FieldValue>& reported, bool allValid) { customerFieldsChanged(reported, allValid); },
            this);
        if (form_ == RowContent::ApplePay) isCustomerFieldsValid_ = customerFields_->areInitialValuesValid();
    }
    // Two signals, because the inputs and the kind notify through formChanged and the rest through
    // changed.
    Q_EMIT formChanged();
    Q_EMIT changed();
}

// The form owns the input as its QObject parent. Each check of an input emits changed, which makes
// QML read payEnabled again.
FieldInput* CheckoutFormModel::makeInput(FieldInput::Kind kind, const QString& text) {
    auto* input = new FieldInput(this);
    input->setKind(kind);
    input->setText(text);
    connect(input, &FieldInput::checked, this, &CheckoutFormModel::changed);
    return input;
}

void CheckoutFormModel::updateCvvType() {
    const QString recognized = cardNumber_->recognizedCardType();
    // An unrecognized number gives an empty string, which is turned into the Unknown type so that
    // a brand set earlier does not stay.
    const QString type = recognized.isEmpty() ? QString::fromUtf8(rawValue(CardType::Unknown)) : recognized;
    // Runs after every check of the number, so it stops here unless the brand changed; otherwise
    // the code would be checked again each time.
    if (cvv_->cardType() == type) return;
    cvv_->setCardType(type);
    // A code typed before the brand was known is checked against the new length at once, so a
    // reopened form does not wait for the code to be edited again.
    if (!cvv_->text().isEmpty()) cvv_->appear();
}

// Starts from the stored values, so the others survive: typing the holder keeps the number. The
// function is a plain pointer, which is why the callers' inner lambdas capture nothing and get the
// text as an argument.
void CheckoutFormModel::storeWith(void (*apply)(FormData&, const QString&), const QString& typed) {
    FormData data = formValues();
    apply(data, typed);
    store(std::move(data));
}

// Every store names the row it belongs to, so nothing is sent before the row is found.
void CheckoutFormModel::store(FormData data) {
    if (!entity_) return;
    send(PaymentMethodsIntent::Store{std::move(data), *entity_});
}

void CheckoutFormModel::send(PaymentMethodsIntent::Case intent) {
    if (screen_) screen_->dispatch(PaymentMethodsIntent{std::move(intent)});
}

void CheckoutFormModel::customerFieldsChanged(const std::vector<FieldValue>& values, bool allValid) {
    FormData data = formValues();
    data.customerFieldValues = values;
    store(std::move(data));
    // Set before the signal, since QML reads payEnabled in response to it.
    isCustomerFieldsValid_ = allValid;
    Q_EMIT changed();
}

// An input the form does not have counts as invalid: Tokenize always reports its code as invalid.
// isFormValid() must therefore look only at the inputs of the given form.
CheckoutValidity CheckoutFormModel::validity() const {
    const auto valid = [](const FieldInput* input) { return input && input->valueValid(); };
    return {valid(cardNumber_), valid(cvv_), valid(cardHolder_), valid(expiry_), isCustomerFieldsValid_};
}

std::size_t CheckoutFormModel::fieldCount() const { return fields_.size(); }

QString CheckoutFormModel::kind() const { return QString::fromUtf8(rawValue(form_)); }

bool CheckoutFormModel::payEnabled() const { return isFormValid(form_, validity(), fieldCount()); }

QString CheckoutFormModel::payTitle() const {
    const auto paymentOptions = options();
    if (!paymentOptions) return {};
    return payButtonTitle(checkoutPayButtonStyle(form_, action(), fieldCount(), paymentOptions->summary()));
}

QString CheckoutFormModel::payAmount() const {
    const auto paymentOptions = options();
    if (!paymentOptions) return {};
    return payButtonAmountText(checkoutPayButtonStyle(form_, action(), fieldCount(), paymentOptions->summary()));
}

bool CheckoutFormModel::showsSaveCardOption() const {
    return form_ == RowContent::NewCard && method_ && mobileSDK_UI::showsSaveCardOption(action(), method_->walletSaveMode());
}

bool CheckoutFormModel::saveCardChecked() const { return formValues().isCOFAgreementChecked; }

void CheckoutFormModel::setSaveCardChecked(bool checked) {
    FormData data = formValues();
    // Writing the current value back stores and signals nothing.
    if (data.isCOFAgreementChecked == checked) return;
    data.isCOFAgreementChecked = checked;
    store(std::move(data));
    Q_EMIT changed();
}

QString CheckoutFormModel::saveCardTitle() const { return uiText(L::TitleSavedCards); }

QString CheckoutFormModel::agreementText() const {
    if (!showsSaveCardOption()) return {};
    const auto agreement = getStringWithLinks(L::CofAgreements);
    if (!agreement) return {};
    return makeAttributedString(*agreement).styledText();
}

QString CheckoutFormModel::recurringDisclaimer() const {
    const auto paymentOptions = options();
    // The form and its field count decide first; the options may then still have no text key,
    // which also gives an empty string.
    if (!paymentOptions || !showsRecurringDisclaimer(form_, fieldCount())) return {};
    const auto key = paymentOptions->recurringDisclaimer();
    return key ? uiText(*key) : QString();
}

QString CheckoutFormModel::apsDisclaimer() const {
    return form_ == RowContent::Aps ? uiText(L::ApsPaymentDisclaimer) : QString();
}

// Without a parent view model it can't be known whether this is a token payment, so the link stays
// hidden.
bool CheckoutFormModel::showsDeleteLink() const {
    const auto* parent = screen_ ? screen_->parentViewModel() : nullptr;
    return form_ == RowContent::SavedCard && parent && !isTokenPayment(parent->state());
}

QString CheckoutFormModel::deleteLinkText() const { return uiText(L::ButtonDelete); }

QString CheckoutFormModel::deleteAlertTitle() const { return uiText(L::MessageDeleteCardSingle); }

// The delete alert's button that keeps the card: the close warning's keep button says "continue
// payment", which would read oddly here.
QString CheckoutFormModel::cancelText() const { return uiText(L::ButtonCancel); }

void CheckoutFormModel::pay() {
    if (!payEnabled()) return;
    const FormData values = formValues();
    switch (form_) {
        case RowContent::NewCard:
        case RowContent::Tokenize:
            // No intent comes back when one can't be made from the values, and then nothing is
            // sent.
            if (auto intent = newCardIntent(values, expiryFabric_.wrappedValue().get())) send(std::move(*intent));
            return;
        case RowContent::SavedCard: {
            const auto* parent = screen_ ? screen_->parentViewModel() : nullptr;
            if (parent) send(savedCardIntent(values, *savedCard_, isTokenPayment(parent->state())));
            return;
        }
        case RowContent::Aps:
            send(PaymentMethodsIntent::PayAPS{method_});
            return;
        case RowContent::ApplePay:
            // Reached with the flag unset only if isFormValid() lets the wallet form pass with
            // invalid fields; a stricter rule there would keep the errors from being shown.
            if (!isCustomerFieldsValid_) {
                platform::NotificationCenter::defaultCenter().post(kValidationTriggerNotification);
                return;
            }
            send(PaymentMethodsIntent::PayWithApplePay{values.customerFieldValues, false});
            return;
        case RowContent::None:
            return;
    }
}

void CheckoutFormModel::requestDelete() {
    // The only place that opens the alert, so confirmDelete(), which checks just the alert flag,
    // can't send a removal for a form without the link.
    if (!showsDeleteLink() || deleteAlertShown_) return;
    deleteAlertShown_ = true;
    Q_EMIT changed();
}

void CheckoutFormModel::confirmDelete() {
    if (!deleteAlertShown_) return;
    // Cleared before the intent is sent, so a second confirmation returns above and the card is
    // removed by one intent only.
    deleteAlertShown_ = false;
    Q_EMIT changed();
    send(PaymentMethodsIntent::Delete{savedCard_});
}

void CheckoutFormModel::cancelDelete() {
    if (!deleteAlertShown_) return;
    deleteAlertShown_ = false;
    Q_EMIT changed();
}

}  // namespace mobileSDK_UI
