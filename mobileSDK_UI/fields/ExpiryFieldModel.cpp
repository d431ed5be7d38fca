#include "mobileSDK_UI/fields/ExpiryFieldModel.h"

#include <memory>
#include <utility>

#include "mobileSDK_UI/fields/InputMaskTransformation.h"

namespace mobileSDK_UI {
namespace {

// The factory alone reads "12/2" as December of year 2; a card's expiry needs both parts whole.
bool isTwoDigitMonthAndYear(const QString& expiry) {
    QString digits = expiry;
    digits.remove(u'/');
    if (digits.size() != 4) return false;
    for (const QChar c : digits) {
        if (!isAsciiDigit(QStringView(&c, 1))) return false;
    }
    const int month = digits.left(2).toInt();
    return month >= 1 && month <= 12;
}

}  // namespace

ExpiryFieldModel::ExpiryFieldModel(bool disabled, Injected<CardExpiryFabric> expiryFabric, std::string errorMessage)
    : disabled_(disabled),
      expiryFabric_(std::move(expiryFabric)),
      // The limit refuses a fifth digit, and a paste of more, whole: the mask alone would drop
      // what lies beyond its slots and keep the rest.
      editPolicy_(std::make_shared<InputMaskTransformation>(u'#', true, QStringLiteral("##/##")), isAsciiDigit, 4) {
    check_.errorMessage = std::move(errorMessage);
}

void ExpiryFieldModel::validateExpiry(const QString& expiry, bool initialCheck) {
    if (expiry.isEmpty()) {
        check_.setEmpty(initialCheck);
        return;
    }
    const auto& fabric = expiryFabric_.wrappedValue();
    if (fabric && isTwoDigitMonthAndYear(expiry)) {
        const auto cardExpiry = fabric->createCardExpiry(expiry.toStdString());
        if (cardExpiry && cardExpiry->isValid()) {
            check_.setValid();
            return;
        }
    }
    check_.setInvalid(L::MessageAboutExpiry);
}

}  // namespace mobileSDK_UI
