/*
 * Models the merchant's risk data about a purchase as three nested records: a wrapper, a payment
 * and, inside it, a gift card. The payment's own members are texts, while the gift card mixes
 * numbers and text. Each record lists its own keys and leaves the nested object to that object's
 * type, so a gift card count of 2 ends up as {"payment":{"gift_card":{"count":2}}}.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// "gift_card" of the purchase risk data: the amount and count are numbers on the wire.
struct ApiInit3DSecureGiftCardRequest {
    // A 32-bit number, so it ends at 2147483647, while the payment amount of the init request has
    // 64 bits. Copying from there to here can lose the upper bits unless the range is checked
    // first.
    std::optional<std::int32_t> amount;
    // Separate from the payment currency of the init request; setting one does not set the other.
    std::optional<std::string> currency;
    std::optional<std::int32_t> count;

    ApiInit3DSecureGiftCardRequest() = default;
    // The currency stands between the two numbers, so swapping it with a neighbour does not
    // compile, but exchanging amount and count does.
    ApiInit3DSecureGiftCardRequest(std::optional<std::int32_t> amount, std::optional<std::string> currency,
                                   std::optional<std::int32_t> count);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureGiftCardRequest;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure.ApiInit3DSecureGiftCardRequest",
            json::key<&R::amount>("amount"), json::key<&R::currency>("currency"), json::key<&R::count>("count"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureGiftCardRequest)
};

// "payment" of the purchase risk data.
struct ApiInit3DSecurePaymentRequestPayment {
    // Kept as text and not as a bool, so a value such as "01" keeps its leading zero.
    std::optional<std::string> reorder;
    std::optional<std::string> preorderPurchase;
    std::optional<std::string> preorderDate;
    std::optional<std::string> challengeIndicator;
    std::optional<std::string> challengeWindow;
    std::optional<ApiInit3DSecureGiftCardRequest> giftCard;

    ApiInit3DSecurePaymentRequestPayment() = default;
    // Five optional texts precede the gift card. Their order is the member order, and the compiler
    // cannot catch an exchange among them.
    ApiInit3DSecurePaymentRequestPayment(std::optional<std::string> reorder,
                                         std::optional<std::string> preorderPurchase,
                                         std::optional<std::string> preorderDate,
                                         std::optional<std::string> challengeIndicator,
                                         std::optional<std::string> challengeWindow,
                                         std::optional<ApiInit3DSecureGiftCardRequest> giftCard);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecurePaymentRequestPayment;
        // "reorder" is the same in both spellings and needs one string; the other members have a
        // separate snake case key.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecurePaymentRequestPayment",
            json::key<&R::reorder>("reorder"), json::key<&R::preorderPurchase>("preorderPurchase", "preorder_purchase"),
            json::key<&R::preorderDate>("preorderDate", "preorder_date"),
            json::key<&R::challengeIndicator>("challengeIndicator", "challenge_indicator"),
            json::key<&R::challengeWindow>("challengeWindow", "challenge_window"),
            json::key<&R::giftCard>("giftCard", "gift_card"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecurePaymentRequestPayment)
};

// "payment_merchant_risk" of "secure_info": the merchant's risk data about the purchase.
struct ApiInit3DSecurePaymentRequest {
    std::optional<ApiInit3DSecurePaymentRequestPayment> payment;

    ApiInit3DSecurePaymentRequest() = default;
    // Explicit, so that a payment object is wrapped only where the code says so.
    explicit ApiInit3DSecurePaymentRequest(std::optional<ApiInit3DSecurePaymentRequestPayment> payment);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecurePaymentRequest;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure.ApiInit3DSecurePaymentRequest",
            json::key<&R::payment>("payment"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecurePaymentRequest)
};

}  // namespace tazu::core
