/*
 * Holds the payment of a clarification reply and derives hash and text from the pointer, matching
 * the defaulted equality: two responses are equal only when they share one payment object.
 */
#include "TazuCore/domain/entities/clarification/SendClarificationResponse.h"

#include <utility>

#include "TazuCore/domain/entities/payment/RecordText.h"

namespace tazu::core {

SendClarificationResponse::SendClarificationResponse(std::shared_ptr<Payment> payment)
    : payment(std::move(payment)) {}

std::int32_t SendClarificationResponse::hashCode() const { return recordText::identityHash(payment.get()); }

std::string SendClarificationResponse::toString() const {
    return "SendClarificationResponse(payment=" + recordText::identityText("Payment", payment.get()) + ")";
}

}  // namespace tazu::core
