/*
 * Builds the purchase-risk record and lists its signed items, which ThreeDSecureInfo puts behind
 * "payment_merchant_risk:". Its own texts come first, followed by the items it takes from the gift
 * card.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePaymentInfo.h"

#include <utility>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfoItems.h"

namespace tazu::core {

ThreeDSecurePaymentInfo::ThreeDSecurePaymentInfo(std::optional<std::string> reorder, std::optional<std::string> preorderPurchase,
                                                 std::optional<std::string> preorderDate,
                                                 std::optional<std::string> challengeIndicator,
                                                 std::optional<std::string> challengeWindow,
                                                 std::shared_ptr<const ThreeDSecureGiftCardInfo> giftCard)
    : reorder(std::move(reorder)),
      preorderPurchase(std::move(preorderPurchase)),
      preorderDate(std::move(preorderDate)),
      challengeIndicator(std::move(challengeIndicator)),
      challengeWindow(std::move(challengeWindow)),
      giftCard(std::move(giftCard)) {}

std::shared_ptr<const ThreeDSecurePaymentInfo> ThreeDSecurePaymentInfo::makeDefault() {
    return std::make_shared<const ThreeDSecurePaymentInfo>();
}

// An absent or empty text adds nothing, so a record without values gives an empty list and leaves
// no trace in the signature.
std::vector<std::string> ThreeDSecurePaymentInfo::getParamsForPaymentRiskSignature() const {
    using namespace threeDSecureItems;
    std::vector<std::string> items;
    addText(items, "payment:reorder:", reorder);
    addText(items, "payment:preorder_purchase:", preorderPurchase);
    addText(items, "payment:preorder_date:", preorderDate);
    addText(items, "payment:challenge_indicator:", challengeIndicator);
    addText(items, "payment:challenge_window:", challengeWindow);
    // The gift card lists its items without a path, so the prefix is added here: a count of 2
    // arrives as "count:2" and leaves as "payment:gift_card:count:2".
    if (giftCard) addNested(items, "payment:gift_card:", giftCard->getParamsForSignature());
    return items;
}

}  // namespace tazu::core
