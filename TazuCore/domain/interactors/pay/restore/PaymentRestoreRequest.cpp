/*
 * A pay request with an empty method code that passes validation in every case and shows its
 * customer fields in its text form.
 */
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

PaymentRestoreRequest::PaymentRestoreRequest() : PayRequest(std::string()) {}

bool PaymentRestoreRequest::validate() const { return true; }

std::string PaymentRestoreRequest::toString() const {
    return requestText::Builder("PaymentRestoreRequest").fieldValues("customerFields", customerFields).str();
}

}  // namespace tazu::core
