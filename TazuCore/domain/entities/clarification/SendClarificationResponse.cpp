#include "TazuCore/domain/entities/clarification/SendClarificationResponse.h"

#include "TazuCore/domain/entities/payment/RecordText.h"

namespace tazu::core {

std::int32_t SendClarificationResponse::hashCode() const { return recordText::identityHash(payment.get()); }

std::string SendClarificationResponse::toString() const {
    return "SendClarificationResponse(payment=" + recordText::identityText("Payment", payment.get()) + ")";
}

}  // namespace tazu::core
