/*
 * Finds the card type for a partly typed number by trying regular expressions in list order. The
 * constructor turns the usable card types into candidates, each with its compiled pattern and
 * padding target, and search walks those candidates only. The candidate list does not change after
 * construction, and search keeps its working strings local.
 */
#include "TazuCore/manager/CardTypesManager.h"

#include <algorithm>
#include <string>

#include "TazuCore/utils/Log.h"
#include "TazuCore/validators/RegexPattern.h"

namespace tazu::core {
namespace {

constexpr std::string_view kCardTypesTag = "CardTypesManager";

std::string describe(const PaymentMethodCard& card) {
    return "card type '" + card.code.value_or("") + "'";
}

}  // namespace

CardTypesManager::CardTypesManager(CardTypes cardTypes) : cardTypes_(std::move(cardTypes)) {
    candidates_.reserve(cardTypes_.size());
    for (const auto& card : cardTypes_) {
        // A skipped card is left out of the candidates only; cardTypes_ still holds it, so
        // cardTypes() returns the full list.
        if (!card || !card->regExp || card->regExp->empty()) continue;
        const std::int32_t minLength = card->minLength.value_or(kDefaultMinLength);
        if (minLength > kMaxMinLength) {
            TAZU_LOG_DEBUG(kCardTypesTag, describe(*card) + ": shortest length " + std::to_string(minLength) +
                                     " is out of range; the type is never matched");
            continue;
        }
        auto pattern = RegexPattern::compile(*card->regExp);
        if (!pattern->compiled()) {
            TAZU_LOG_DEBUG(kCardTypesTag, describe(*card) + ": pattern does not compile (" +
                                     pattern->compileError() + "); the type is never matched");
            continue;
        }
        // A negative shortest length becomes 0, which means no padding; cast directly to size_t it
        // would turn into a huge target.
        candidates_.push_back({card, std::move(pattern), static_cast<std::size_t>(std::max(minLength, 0))});
    }
}

CardTypesManager::~CardTypesManager() = default;

std::shared_ptr<const CardTypesManager> CardTypesManager::defaultManager() {
    return std::make_shared<const CardTypesManager>(CardTypes{});
}

std::shared_ptr<const PaymentMethodCard> CardTypesManager::search(std::string_view pan) const {
    if (pan.empty()) return nullptr;
    // Only the plain space is a grouping separator; hyphens and the like stay and count.
    std::string number;
    number.reserve(pan.size());
    for (char c : pan) {
        if (c != ' ') number.push_back(c);
    }
    std::string padded;
    for (const Candidate& candidate : candidates_) {
        bool found = false;
        if (number.size() >= candidate.padTo) {
            found = candidate.pattern->matchesSomewhere(number);
        } else {
            // Start again from the typed number for each candidate, since targets differ. With a
            // target of 6, "41" becomes "410000", so a pattern that needs six digits can match
            // early.
            padded.assign(number);
            padded.resize(candidate.padTo, '0');
            found = candidate.pattern->matchesSomewhere(padded);
        }
        if (found) return candidate.card;
    }
    return nullptr;
}

}  // namespace tazu::core
