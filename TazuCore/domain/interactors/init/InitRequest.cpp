/*
 * Moves the payment, its recurring data and the known field values into constant members, checks
 * that a payment is there and renders a text form for diagnostics.
 */
#include "TazuCore/domain/interactors/init/InitRequest.h"

#include <utility>

#include "TazuCore/domain/entities/payment/RecordText.h"
#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

InitRequest::InitRequest(std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> recurrentInfo,
                         AdditionalFields additionalFields)
    : paymentInfo(std::move(paymentInfo)),
      recurrentInfo(std::move(recurrentInfo)),
      additionalFields(std::move(additionalFields)) {}

// Only the pointer is tested: the contents of the payment info are not looked at, and a null
// recurrentInfo or an empty value list passes.
bool InitRequest::validate() const { return paymentInfo != nullptr; }

std::string InitRequest::toString() const {
    // The payment info holds the signature and the card token, so only its identity is shown.
    return requestText::Builder("InitRequest")
        .text("paymentInfo", recordText::identityText("PaymentInfo", paymentInfo.get()))
        .text("recurrentInfo", recordText::identityText("RecurrentInfo", recurrentInfo.get()))
        .fieldValues("additionalFields", additionalFields)
        .str();
}

}  // namespace tazu::core
