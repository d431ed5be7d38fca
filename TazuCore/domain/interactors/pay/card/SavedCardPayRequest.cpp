/*
 * Pairs a CVV with the id of a stored card, so no card number, holder or date is checked here.
 */
#include "TazuCore/domain/interactors/pay/card/SavedCardPayRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

SavedCardPayRequest::SavedCardPayRequest(std::string cvv, std::int64_t accountId)
    : cvv(std::move(cvv)), accountId(accountId) {}

// An id of 0 or below is refused.
bool SavedCardPayRequest::validate() const { return isCvvAcceptable(cvv) && accountId > 0; }

std::string SavedCardPayRequest::textForm(std::string_view typeName) const {
    // accountId is written in clear; for the CVV only the field name is passed.
    return requestText::Builder(typeName)
        .secret("cvv")
        .number("accountId", accountId)
        .secret("recipientInfo", recipientInfo != nullptr)
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core
