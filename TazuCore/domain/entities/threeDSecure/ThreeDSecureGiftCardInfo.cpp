/*
 * Builds the gift-card record and turns its values into "prefix:value" items, which
 * ThreeDSecurePaymentInfo then places behind its own gift-card path.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureGiftCardInfo.h"

#include <utility>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfoItems.h"

namespace tazu::core {

ThreeDSecureGiftCardInfo::ThreeDSecureGiftCardInfo(std::optional<std::int32_t> amount, std::optional<std::string> currency,
                                                   std::optional<std::int32_t> count)
    : amount(amount), currency(std::move(currency)), count(count) {}

std::shared_ptr<const ThreeDSecureGiftCardInfo> ThreeDSecureGiftCardInfo::makeDefault() {
    return std::make_shared<const ThreeDSecureGiftCardInfo>();
}

std::vector<std::string> ThreeDSecureGiftCardInfo::getParamsForSignature() const {
    std::vector<std::string> items;
    // An amount of 0 still gives "amount:0", because addNumber skips only an absent number,
    // whereas addText below also skips an empty currency.
    threeDSecureItems::addNumber(items, "amount:", amount);
    threeDSecureItems::addNumber(items, "count:", count);
    threeDSecureItems::addText(items, "currency:", currency);
    return items;
}

}  // namespace tazu::core
