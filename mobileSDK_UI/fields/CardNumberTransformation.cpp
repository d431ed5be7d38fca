/*
 * Inserts blanks into a card number by brand and takes them out again. On each call transformed
 * asks the recognizer for the brand of the whole model text, and formatCardNumber then walks the
 * characters using the sizes from cardNumberGroups. No result is kept between calls, so a brand
 * that changes while typing regroups the whole number.
 */
#include "mobileSDK_UI/fields/CardNumberTransformation.h"

#include <array>
#include <utility>

#include "mobileSDK_UI/fields/Characters.h"

namespace mobileSDK_UI {
namespace {

constexpr std::array kFours{4};
constexpr std::array kSixteen{4, 4, 4, 4};
constexpr std::array kNineteen{4, 4, 4, 4, 3};
constexpr std::array kAmex{4, 6, 5};
constexpr std::array kDiners{4, 6, 4};

}  // namespace

// The span points at constants with static storage, so it stays valid after the call.
std::span<const int> cardNumberGroups(CardType type) {
    switch (type) {
        case CardType::Discover:
        case CardType::Jcb:
            return kNineteen;
        case CardType::Mir:
        case CardType::Maestro:
        case CardType::Mastercard:
        case CardType::Visa:
            return kSixteen;
        case CardType::Amex:
            return kAmex;
        case CardType::DinersClub:
            return kDiners;
        // These brands share the repeating group of four with cards not yet recognised.
        case CardType::Forbrugsforeningen:
        case CardType::Switch:
        case CardType::Belcard:
        case CardType::Dankort:
        case CardType::Cup:
        case CardType::Unknown:
            break;
    }
    return kFours;
}

QString formatCardNumber(QStringView text, CardType type) {
    const auto groups = cardNumberGroups(type);
    QString result;
    // Room for one blank per four characters: 16 characters reserve 21 and use 19.
    result.reserve(text.size() + text.size() / 4 + 1);
    std::size_t group = 0;
    int count = 0;
    for (const QStringView character : characters(text)) {
        // The blank is written only when a further character arrives, so a full group never ends
        // in a blank. Amex 378282246310005 becomes 3782 822463 10005.
        if (count == groups[group]) {
            // The index stops at the last group, whose size then repeats; a 16th Amex digit starts
            // another group of five.
            if (group + 1 < groups.size()) ++group;
            result += u' ';
            count = 0;
        }
        result += character;
        ++count;
    }
    return result;
}

CardNumberTransformation::CardNumberTransformation(std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer)
    : cardTypeRecognizer_(std::move(cardTypeRecognizer)) {}

QString CardNumberTransformation::transformed(const QString& modelText) const {
    CardType type = CardType::Unknown;
    // With no recognizer or no match the brand stays Unknown, which still groups by four.
    if (cardTypeRecognizer_) {
        if (const auto card = cardTypeRecognizer_->getCardType(modelText.toStdString())) type = card->cardType();
    }
    return formatCardNumber(modelText, type);
}

QString CardNumberTransformation::untransformed(const QString& shownText) const {
    QString result = shownText;
    result.remove(u' ');
    return result;
}

bool CardNumberTransformation::isFormattingCharacter(QStringView character) const { return character == u" "; }

}  // namespace mobileSDK_UI
