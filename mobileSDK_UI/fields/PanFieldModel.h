#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/ValidationService.h"
#include "mobileSDK_UI/fields/CardType.h"
#include "mobileSDK_UI/fields/FieldCheck.h"
#include "mobileSDK_UI/fields/TextEditPolicy.h"
#include "mobileSDK_UI/services/Injected.h"

namespace mobileSDK_UI {

// The card-number input's logic: digits only, at most 19 of them, grouped by the recognised
// brand; the number must be present, pass the PAN check and be of a brand the method accepts.
// Never logs the number.
class PanFieldModel {
public:
    static constexpr qsizetype kMaxLength = 19;

    // Without a method: no grouping and no accepted brand.
    explicit PanFieldModel(std::shared_ptr<const PaymentMethod> paymentMethod);

    const TextEditPolicy& editPolicy() const { return editPolicy_; }
    const FieldCheck& check() const { return check_; }
    // Absent while an empty number matches no brand; Unknown for a non-empty one.
    std::optional<CardType> recognizedCardType() const { return recognizedCardType_; }
    const std::vector<CardType>& connectedCardTypes() const { return connectedCardTypes_; }

    void validatePan(const QString& cardNumber, bool initialCheck);
    void recognizeCardType(const QString& cardNumber);

private:
    Injected<ValidationService> validationService_;
    std::shared_ptr<const PaymentMethod> paymentMethod_;
    std::shared_ptr<const CardTypeRecognizer> recognizer_;
    std::vector<CardType> connectedCardTypes_;
    TextEditPolicy editPolicy_;
    FieldCheck check_;
    std::optional<CardType> recognizedCardType_;
};

// The wrong-brand message with its "[[...]]" placeholder (from the first opening brackets to the
// last closing ones on a line) replaced by the brand's raw value, taken literally.
std::string wrongCardTypeMessage(const std::string& message, CardType type);

}  // namespace mobileSDK_UI
