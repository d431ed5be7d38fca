#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/fields/CardHolderFieldModel.h"
#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"
#include "mobileSDK_UI/fields/CvvFieldModel.h"
#include "mobileSDK_UI/fields/ExpiryFieldModel.h"
#include "mobileSDK_UI/fields/PanFieldModel.h"
#include "mobileSDK_UI/fields/TextFieldBridge.h"

namespace mobileSDK_UI {

// One styled input for QML: holds the model text and the field's check, and configures the
// text-field bridge it is given (keyboard, filter, length limit, formatting, focus, editing).
// The owner reads `text` and `valueValid`; the view shows `fieldValid` and `hint`. The text of
// card fields is never logged, and a secure field's text never leaves through a property other
// than `text`.
class FieldInput : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY configurationChanged)
    Q_PROPERTY(TextFieldBridge* bridge READ bridge WRITE setBridge NOTIFY configurationChanged)
    Q_PROPERTY(QString cardType READ cardType WRITE setCardType NOTIFY configurationChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY configurationChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool valueValid READ valueValid NOTIFY verdictChanged)
    Q_PROPERTY(bool fieldValid READ fieldValid NOTIFY verdictChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY verdictChanged)
    Q_PROPERTY(QString recognizedCardType READ recognizedCardType NOTIFY verdictChanged)
    Q_PROPERTY(QStringList cardIconTypes READ cardIconTypes NOTIFY configurationChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY configurationChanged)
    Q_PROPERTY(bool required READ required NOTIFY configurationChanged)
    Q_PROPERTY(bool secure READ secure NOTIFY configurationChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription NOTIFY accessibleDescriptionChanged)

public:
    enum class Kind { CardNumber, Cvv, Expiry, CardHolder, Customer };
    Q_ENUM(Kind)

    explicit FieldInput(QObject* parent = nullptr);
    ~FieldInput() override;

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    TextFieldBridge* bridge() const { return bridge_; }
    void setBridge(TextFieldBridge* bridge);
    QString cardType() const;
    // The brand that fixes a CVV's length; a code that is no brand counts as unknown.
    void setCardType(const QString& rawValue);
    bool disabled() const { return disabled_; }
    void setDisabled(bool disabled);
    // The card method the number is typed for.
    void setPaymentMethod(std::shared_ptr<const PaymentMethod> method);
    // Makes this a customer-field input of the field's kind.
    void setCustomerField(std::shared_ptr<const CustomerField> field, QString value,
                          CustomerTextFieldModel::OnValueChanged onValueChanged);

    const QString& text() const { return text_; }
    // The owner's text: shown formatted, checked at the next change, commit or appearance.
    void setText(const QString& text);
    bool valueValid() const;
    bool fieldValid() const;
    QString hint() const;
    QString recognizedCardType() const;
    // The method's accepted brands, in its order, that have an icon: what the card-number input
    // cycles through while no brand is recognised.
    QStringList cardIconTypes() const;
    QString placeholder() const;
    bool required() const;
    bool secure() const;
    bool editing() const { return editing_; }
    const TextEditPolicy& editPolicy() const;
    // What a screen reader says of the input after its label: "Disabled"; else the message while
    // the view shows it, and while the customer corrects the text it was shown for; else the
    // recognised brand and "Required" when they apply.
    QString accessibleDescription() const;

    // The check on appearance.
    Q_INVOKABLE void appear();
    // Leaves the screen: a customer field stops listening for the validation trigger.
    Q_INVOKABLE void disappear();
    // A tap on the box.
    Q_INVOKABLE void requestFocus();
    // The form asks for its fields' verdicts (Return in an incomplete form): an empty field shows
    // its message too. True when the field's value is not valid.
    Q_INVOKABLE bool revealError();

Q_SIGNALS:
    void configurationChanged();
    void textChanged();
    // The check ran (once per keystroke).
    void checked();
    // What the check shows changed: validity, message or brand. Typing into a field mostly
    // leaves these as they are, and the view's bindings then have nothing to do.
    void verdictChanged();
    void editingChanged();
    void accessibleDescriptionChanged();
    // Editing ended on a message that the customer has not been told of for the text they typed:
    // the view has it spoken (focus has moved on, so the field's own description is not read
    // then). A field left empty only shows its message: the customer hears it with the field when
    // they come back to it, or when the form asks for what is missing.
    void errorAppeared(const QString& message);

private:
    void rebuild();
    void configureBridge();
    void textEdited(QString text);
    void validate(bool initialCheck);
    void tellNewError();
    // Tells of a check: `checked`, and `verdictChanged` when what it shows differs.
    void reportCheck();

    Kind kind_ = Kind::CardHolder;
    QPointer<TextFieldBridge> bridge_;
    CardType cardType_ = CardType::Unknown;
    bool disabled_ = false;
    std::shared_ptr<const PaymentMethod> paymentMethod_;
    std::unique_ptr<PanFieldModel> pan_;
    std::unique_ptr<CvvFieldModel> cvv_;
    std::unique_ptr<ExpiryFieldModel> expiry_;
    std::unique_ptr<CardHolderFieldModel> cardHolder_;
    std::unique_ptr<CustomerTextFieldModel> customer_;
    QString text_;
    bool editing_ = false;
    bool focusRequested_ = false;
    // The message the customer was last told of, and whether the text changed since.
    QString toldError_;
    bool editedSinceTold_ = false;
    // The message showed when editing began: it stays in the description while it applies.
    bool errorShownWhenEditingBegan_ = false;
    std::optional<qsizetype> caretAfterEdit_;
    struct Verdict {
        bool valueValid = false;
        bool fieldValid = false;
        QString hint;
        QString recognizedCardType;

        friend bool operator==(const Verdict&, const Verdict&) = default;
    };
    std::optional<Verdict> verdict_;
};

}  // namespace mobileSDK_UI
