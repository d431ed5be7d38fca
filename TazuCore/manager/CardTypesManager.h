#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "TazuCore/domain/entities/init/PaymentMethodCard.h"

namespace tazu::core {

class RegexPattern;

// Tells which card brand of one payment method a card number belongs to while the customer
// is still typing it. Each brand's pattern is compiled once, when the manager is built.
class CardTypesManager {
public:
    using CardTypes = std::vector<std::shared_ptr<const PaymentMethodCard>>;

    // Padding target for a brand that gives no shortest length.
    static constexpr std::int32_t kDefaultMinLength = 6;
    // A shortest length beyond this is not a card number's; such a brand is never matched,
    // rather than padding a typed number to an arbitrary size.
    static constexpr std::int32_t kMaxMinLength = 256;

    explicit CardTypesManager(CardTypes cardTypes);
    ~CardTypesManager();
    CardTypesManager(const CardTypesManager&) = delete;
    CardTypesManager& operator=(const CardTypesManager&) = delete;

    // A manager without card types: search always gives nullptr.
    static std::shared_ptr<const CardTypesManager> defaultManager();

    // The card types in the order of the init answer, unchanged.
    const CardTypes& cardTypes() const { return cardTypes_; }

    // The first card type, in list order, whose pattern matches somewhere in the number with
    // its spaces removed and "0" appended up to the type's shortest length (6 when absent);
    // types without a pattern are skipped. nullptr for an empty number or when none matches.
    std::shared_ptr<const PaymentMethodCard> search(std::string_view pan) const;

private:
    struct Candidate {
        std::shared_ptr<const PaymentMethodCard> card;
        std::shared_ptr<const RegexPattern> pattern;
        std::size_t padTo;
    };

    CardTypes cardTypes_;
    std::vector<Candidate> candidates_;
};

}  // namespace tazu::core
