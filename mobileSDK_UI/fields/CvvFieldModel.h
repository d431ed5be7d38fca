#pragma once

#include <QString>

#include "mobileSDK_UI/fields/CardType.h"
#include "mobileSDK_UI/fields/FieldCheck.h"
#include "mobileSDK_UI/fields/TextEditPolicy.h"

namespace mobileSDK_UI {

// The security code's logic: digits only, exactly the brand's length (4 for amex, else 3), which
// is also the input's length limit. The code is entered hidden and never logged.
class CvvFieldModel {
public:
    explicit CvvFieldModel(CardType cardType);

    static qsizetype requiredLength(CardType cardType) { return cardType == CardType::Amex ? 4 : 3; }

    CardType cardType() const { return cardType_; }
    const TextEditPolicy& editPolicy() const { return editPolicy_; }
    const FieldCheck& check() const { return check_; }

    void validateCvv(const QString& cvv, bool initialCheck);

private:
    CardType cardType_;
    TextEditPolicy editPolicy_;
    FieldCheck check_;
};

}  // namespace mobileSDK_UI
