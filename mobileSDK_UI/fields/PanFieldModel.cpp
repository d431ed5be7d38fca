/*
 * Checks a card number in a fixed order: emptiness, the validation service, then the brands the
 * payment method accepts; the first step that fails decides the state of check_. The brand is
 * recognised before these steps, so recognizedCardType_ is current even for a rejected number. The
 * constructor picks the grouping and the digit filter that edits go through.
 */
#include "mobileSDK_UI/fields/PanFieldModel.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "mobileSDK_UI/fields/CardNumberTransformation.h"
#include "mobileSDK_UI/fields/EmptyTransformation.h"

namespace mobileSDK_UI {
namespace {

std::shared_ptr<const CustomFormatterTransformation> transformationFor(
    const std::shared_ptr<const CardTypeRecognizer>& recognizer) {
    if (recognizer) return std::make_shared<CardNumberTransformation>(recognizer);
    return std::make_shared<EmptyTransformation>();
}

}  // namespace

std::string wrongCardTypeMessage(const std::string& message, CardType type) {
    static const QRegularExpression placeholder(QStringLiteral("\\[\\[.+\\]\\]"));
    QString text = QString::fromStdString(message);
    const QString brand = QString::fromUtf8(brandName(type).data(), static_cast<qsizetype>(brandName(type).size()));
    QString result;
    qsizetype copied = 0;
    // copied marks the end of the text already handled: in "Not [[a]]!" the match spans 4 to 9, so
    // "Not ", the brand and "!" are joined.
    for (auto matches = placeholder.globalMatch(text); matches.hasNext();) {
        const auto match = matches.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += brand;
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result.toStdString();
}

// The argument is moved first, so the later members read paymentMethod_ and recognizer_ instead;
// this relies on their declaration order in the class.
PanFieldModel::PanFieldModel(std::shared_ptr<const PaymentMethod> paymentMethod)
    : paymentMethod_(std::move(paymentMethod)),
      recognizer_(paymentMethod_ ? paymentMethod_->cardTypeRecognizer() : nullptr),
      connectedCardTypes_(paymentMethod_ ? paymentMethod_->connectedCardTypes() : std::vector<CardType>()),
      editPolicy_(transformationFor(recognizer_), isAsciiDigit, kMaxLength) {}

void PanFieldModel::recognizeCardType(const QString& cardNumber) {
    std::optional<CardType> type;
    if (recognizer_) {
        if (const auto card = recognizer_->getCardType(cardNumber.toStdString())) type = card->cardType();
    }
    if (!type && !cardNumber.isEmpty()) type = CardType::Unknown;
    recognizedCardType_ = type;
}

void PanFieldModel::validatePan(const QString& cardNumber, bool initialCheck) {
    recognizeCardType(cardNumber);
    if (cardNumber.isEmpty()) {
        check_.setEmpty(initialCheck);
        return;
    }
    const auto& service = validationService_.wrappedValue();
    // A missing service counts as a failed check, so no number passes without one.
    if (!service || !service->isPanValidatorValid(cardNumber.toStdString())) {
        check_.setInvalid(L::MessageAboutCardNumber);
        return;
    }
    const CardType brand = recognizedCardType_.value_or(CardType::Unknown);
    if (std::find(connectedCardTypes_.begin(), connectedCardTypes_.end(), brand) != connectedCardTypes_.end()) {
        check_.setValid();
        return;
    }
    check_.setInvalid(L::MessageWrongCardType);
    // Must follow setInvalid, since it fills the placeholder in the message now held by check_.
    check_.errorMessage = wrongCardTypeMessage(check_.errorMessage, brand);
}

}  // namespace mobileSDK_UI
