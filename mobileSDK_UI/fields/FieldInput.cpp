/*
 * Runs one text input between the QML side and a text-field bridge. rebuild makes the card model
 * of the current kind, while setCustomerField makes the customer model. Typed text passes the
 * bridge's filter, is turned back into model text by editPolicy and reaches textEdited, which
 * stores it, has the model check it and so leads to reportCheck. In the other direction,
 * configureBridge hands the bridge callbacks that read this object's current state, and has to run
 * again when something fixed at that moment changes, such as the keyboard.
 */
#include "mobileSDK_UI/fields/FieldInput.h"

#include <utility>

#include "mobileSDK_UI/fields/EmptyTransformation.h"
#include "mobileSDK_UI/theme/SdkImage.h"

namespace mobileSDK_UI {
namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Serves a customer input that has not been given its field yet: every character passes and there
// is no length limit.
const TextEditPolicy& plainPolicy() {
    static const TextEditPolicy policy(std::make_shared<EmptyTransformation>(), acceptsEveryCharacter, std::nullopt);
    return policy;
}

// The default verdict for an input without a model: not valid for the owner, but with no error to
// show.
const FieldCheck& uncheckedField() {
    static const FieldCheck check;
    return check;
}

}  // namespace

FieldInput::FieldInput(QObject* parent) : QObject(parent) {
    // The description is computed from configuration, verdict and editing state, so a change to
    // one of them must announce it too.
    for (auto change : {&FieldInput::configurationChanged, &FieldInput::verdictChanged, &FieldInput::editingChanged}) {
        connect(this, change, this, &FieldInput::accessibleDescriptionChanged);
    }
    rebuild();
}

FieldInput::~FieldInput() = default;

void FieldInput::setKind(Kind kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    rebuild();
}

void FieldInput::setBridge(TextFieldBridge* bridge) {
    if (bridge_ == bridge) return;
    bridge_ = bridge;
    configureBridge();
    Q_EMIT configurationChanged();
}

QString FieldInput::cardType() const { return toQString(rawValue(cardType_)); }

void FieldInput::setCardType(const QString& raw) {
    // Unknown asks for three digits, and a switch from one unrecognised code to another compares
    // equal and rebuilds nothing.
    const CardType type = cardTypeFromRawValue(raw.toStdString()).value_or(CardType::Unknown);
    if (type == cardType_) return;
    cardType_ = type;
    // The code keeps its text; it is checked against the new length at its next change.
    if (kind_ == Kind::Cvv) rebuild();
}

void FieldInput::setDisabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    // Only the expiry model is given the flag when it is made; the other uses read disabled_ when
    // they run.
    if (kind_ == Kind::Expiry) rebuild();
}

void FieldInput::setPaymentMethod(std::shared_ptr<const PaymentMethod> method) {
    paymentMethod_ = std::move(method);
    if (kind_ == Kind::CardNumber) rebuild();
}

void FieldInput::setCustomerField(std::shared_ptr<const CustomerField> field, QString value,
                                  CustomerTextFieldModel::OnValueChanged onValueChanged) {
    // Set directly, not through setKind, so that the single rebuild below runs once the customer
    // model exists.
    kind_ = Kind::Customer;
    const auto settings = customerInputSettings(customerInputKind(field->fieldServerType()));
    // text_ takes its copy now because value is moved into the model below.
    text_ = value;
    // Every check, the validation trigger's included, reaches the view.
    auto reportAndShow = [this, onValueChanged = std::move(onValueChanged)](
                             const std::shared_ptr<const CustomerField>& reported, const std::string& trimmed, bool isValid) {
        // The owner goes first, so it has the new value by the time the view's signals go out.
        if (onValueChanged) onValueChanged(reported, trimmed, isValid);
        reportCheck();
    };
    customer_ = std::make_unique<CustomerTextFieldModel>(std::move(value), std::move(field), settings, std::move(reportAndShow));
    rebuild();
    Q_EMIT textChanged();
}

// A new model starts unchecked, and text_ is not checked again here. When the card type goes from
// Unknown to Amex, a code "123" that was valid turns not valid, with no error shown, until the
// next check.
void FieldInput::rebuild() {
    pan_.reset();
    cvv_.reset();
    expiry_.reset();
    cardHolder_.reset();
    switch (kind_) {
        case Kind::CardNumber:
            pan_ = std::make_unique<PanFieldModel>(paymentMethod_);
            break;
        case Kind::Cvv:
            cvv_ = std::make_unique<CvvFieldModel>(cardType_);
            break;
        case Kind::Expiry:
            expiry_ = std::make_unique<ExpiryFieldModel>(disabled_, Injected<CardExpiryFabric>());
            break;
        case Kind::CardHolder:
            cardHolder_ = std::make_unique<CardHolderFieldModel>();
            break;
        case Kind::Customer:
            break;
    }
    // Follows the models because the bridge's configuration reads the new edit policy.
    configureBridge();
    Q_EMIT configurationChanged();
    reportCheck();
}

const TextEditPolicy& FieldInput::editPolicy() const {
    if (pan_) return pan_->editPolicy();
    if (cvv_) return cvv_->editPolicy();
    if (expiry_) return expiry_->editPolicy();
    if (cardHolder_) return cardHolder_->editPolicy();
    if (customer_) return customer_->editPolicy();
    return plainPolicy();
}

void FieldInput::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    Q_EMIT textChanged();
    configureBridge();
}

void FieldInput::textEdited(QString text) {
    text_ = std::move(text);
    editedSinceTold_ = true;
    Q_EMIT textChanged();
    // The customer model's callback already ends in reportCheck, so none is needed here.
    if (customer_) {
        customer_->setValue(text_);
        return;
    }
    validate(false);
}

void FieldInput::validate(bool initialCheck) {
    if (pan_) pan_->validatePan(text_, initialCheck);
    if (cvv_) cvv_->validateCvv(text_, initialCheck);
    if (expiry_) expiry_->validateExpiry(text_, initialCheck);
    if (cardHolder_) cardHolder_->validateCardHolder(text_, initialCheck);
    if (customer_) customer_->validate(text_, initialCheck);
    reportCheck();
}

void FieldInput::reportCheck() {
    Q_EMIT checked();
    // For a three-digit code, going from "1" to "12" gives the same verdict and emits just
    // checked; the third digit emits verdictChanged as well. The very first call emits both, since
    // verdict_ is still empty.
    Verdict now{valueValid(), fieldValid(), hint(), recognizedCardType()};
    if (verdict_ == now) return;
    verdict_ = std::move(now);
    Q_EMIT verdictChanged();
}

void FieldInput::appear() {
    if (customer_) {
        customer_->appear();
        return;
    }
    validate(true);
}

void FieldInput::disappear() {
    if (customer_) customer_->disappear();
}

bool FieldInput::revealError() {
    validate(false);
    // Focus moves to the field next, and its description carries the message from then on.
    if (!fieldValid()) {
        // Remembering the message keeps tellNewError from announcing it again if the customer then
        // leaves the field unedited.
        toldError_ = hint();
        editedSinceTold_ = false;
    }
    return !valueValid();
}

void FieldInput::tellNewError() {
    if (fieldValid() || hint().isEmpty() || text_.isEmpty()) {
        // Forgetting the message lets the same error be announced afresh if it returns.
        toldError_.clear();
        return;
    }
    // A three-digit code left at "12" is announced once. Coming back and leaving again says
    // nothing, but changing it to "13" gets the same message announced again.
    if (hint() == toldError_ && !editedSinceTold_) return;
    toldError_ = hint();
    editedSinceTold_ = false;
    Q_EMIT errorAppeared(toldError_);
}

void FieldInput::requestFocus() {
    if (disabled_) return;
    // Set before configureBridge, whose focus binding reads it.
    focusRequested_ = true;
    configureBridge();
}

namespace {

// rebuild leaves at most one of these four set, so the order of the tests does not matter.
const FieldCheck& checkOf(const PanFieldModel* pan, const CvvFieldModel* cvv, const ExpiryFieldModel* expiry,
                          const CardHolderFieldModel* holder) {
    if (pan) return pan->check();
    if (cvv) return cvv->check();
    if (expiry) return expiry->check();
    if (holder) return holder->check();
    return uncheckedField();
}

}  // namespace

bool FieldInput::valueValid() const {
    if (customer_) return customer_->isValid();
    return checkOf(pan_.get(), cvv_.get(), expiry_.get(), cardHolder_.get()).isValueValid;
}

bool FieldInput::fieldValid() const {
    if (customer_) return customer_->isFieldValid();
    return checkOf(pan_.get(), cvv_.get(), expiry_.get(), cardHolder_.get()).isFieldValid;
}

QString FieldInput::hint() const {
    if (customer_) return QString::fromStdString(customer_->hint());
    return QString::fromStdString(checkOf(pan_.get(), cvv_.get(), expiry_.get(), cardHolder_.get()).errorMessage);
}

QString FieldInput::recognizedCardType() const {
    if (!pan_ || !pan_->recognizedCardType()) return {};
    return toQString(rawValue(*pan_->recognizedCardType()));
}

QStringList FieldInput::cardIconTypes() const {
    QStringList types;
    if (!pan_) return types;
    for (const CardType type : pan_->connectedCardTypes()) {
        // Either variant counts: the view picks the scheme's own when it draws.
        const std::string icon = "card_" + std::string(rawValue(type));
        if (sdkImage(icon, false) || sdkImage(icon, true)) types.push_back(toQString(rawValue(type)));
    }
    return types;
}

QString FieldInput::placeholder() const {
    switch (kind_) {
        case Kind::CardNumber:
            return QString::fromStdString(localizedText(L::TitleCardNumber));
        case Kind::Cvv:
            return QString::fromStdString(localizedText(L::TitleCvv));
        case Kind::Expiry:
            return QString::fromStdString(localizedText(L::TitleExpiry));
        case Kind::CardHolder:
            return QString::fromStdString(localizedText(L::TitleHolderName));
        case Kind::Customer:
            break;
    }
    return customer_ ? QString::fromStdString(customer_->placeholder()) : QString();
}

QString FieldInput::accessibleDescription() const {
    if (disabled_) return QStringLiteral("Disabled");
    const QString message = hint();
    if ((!editing_ || errorShownWhenEditingBegan_) && !fieldValid() && !message.isEmpty()) return message;
    QStringList parts;
    if (pan_ && pan_->recognizedCardType()) parts << toQString(brandName(*pan_->recognizedCardType()));
    if (required()) parts << QStringLiteral("Required");
    return parts.join(QStringLiteral(", "));
}

bool FieldInput::required() const {
    if (customer_) return customer_->customerField().isRequired();
    return !(kind_ == Kind::Expiry && disabled_);
}

bool FieldInput::secure() const {
    if (customer_) return customer_->settings().isSecure;
    return kind_ == Kind::Cvv;
}

void FieldInput::configureBridge() {
    if (!bridge_) return;
    const bool isCardNumber = kind_ == Kind::CardNumber;
    const bool forceUppercased = isCardNumber || kind_ == Kind::CardHolder;
    KeyboardType keyboard = KeyboardType::NumberPad;
    if (kind_ == Kind::CardHolder) keyboard = KeyboardType::Default;
    // Comes last so that the customer field's own keyboard replaces the choice made from the kind.
    if (customer_) keyboard = customer_->settings().keyboardType;

    // The callbacks look up policy, text and verdict when they run. Keyboard, secure entry, font
    // fitting and capitalisation are fixed here, so a change to them needs another call.
    auto configuration =
        TextFieldConfiguration()
            .value(
                [this](TextField& field) {
                    const QString shown = editPolicy().shownText(text_);
                    if (field.text() != shown) field.setText(shown);
                    // The caret of the last allowed edit is used once, after the text is in place;
                    // the exchange empties it so that a later refresh does not move the caret
                    // again.
                    if (caretAfterEdit_) field.setCursorPosition(*std::exchange(caretAfterEdit_, std::nullopt));
                },
                [this](TextField& field) { textEdited(editPolicy().modelText(field.text().value_or(QString()))); })
            .withAdjustsFontSizeToFitWidth(isCardNumber)
            .withMinimumFontSize(isCardNumber ? 10.0 : 0.0)
            .focused(Binding<bool>{[this] { return focusRequested_; }, [this](bool focused) { focusRequested_ = focused; }})
            .onBeganEditing([this](TextField&) {
                // Taken before the signal goes out, because accessibleDescription reads it
                // together with editing_.
                errorShownWhenEditingBegan_ = !fieldValid() && !hint().isEmpty();
                editing_ = true;
                Q_EMIT editingChanged();
            })
            .onEndedEditing([this](TextField&, EndEditingReason) {
                editing_ = false;
                Q_EMIT editingChanged();
                if (customer_) {
                    customer_->commit();
                } else {
                    validate(false);
                }
                // Runs after the check above, since it decides on the verdict that check leaves.
                tellNewError();
            })
            .shouldChangeCharacters([this](TextField& field, qsizetype start, qsizetype length, const QString& replacement) {
                if (disabled_) return false;
                // The policy takes a range by its two ends: replacing two characters from position
                // 3 is passed as 3 and 5.
                const auto outcome = editPolicy().apply(field.text().value_or(QString()), {start, start + length, replacement});
                if (outcome.allowed) caretAfterEdit_ = outcome.caret;
                return outcome.allowed;
            })
            .withKeyboardType(keyboard)
            .withSecureTextEntry(secure());
    if (forceUppercased) configuration = configuration.withAutocapitalizationType(AutocapitalizationType::AllCharacters);
    bridge_->applyConfiguration(std::move(configuration));
}

}  // namespace mobileSDK_UI
