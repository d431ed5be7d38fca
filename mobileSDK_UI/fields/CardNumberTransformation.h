#pragma once

#include <memory>
#include <span>

#include "mobileSDK_UI/contract/CardTypeRecognizer.h"
#include "mobileSDK_UI/fields/CardType.h"
#include "mobileSDK_UI/fields/CustomFormatterTransformation.h"

namespace mobileSDK_UI {

// The digit groups of a brand's card numbers; the last size repeats without end.
std::span<const int> cardNumberGroups(CardType type);
// The text in the brand's groups, separated by single blanks; every character counts.
QString formatCardNumber(QStringView text, CardType type);

// Card numbers grouped by the brand the payment method's recognizer finds, decided afresh on
// every call so the grouping follows the digits as they are typed.
class CardNumberTransformation final : public CustomFormatterTransformation {
public:
    explicit CardNumberTransformation(std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer);

    QString transformed(const QString& modelText) const override;
    // Every blank removed, wherever it stands; nothing else.
    QString untransformed(const QString& shownText) const override;
    bool isFormattingCharacter(QStringView character) const override;

private:
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer_;
};

}  // namespace mobileSDK_UI
