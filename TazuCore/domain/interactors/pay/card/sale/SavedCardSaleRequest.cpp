/*
 * Leaves storage and the checks to SavedCardPayRequest and adds only its own name for the text
 * form.
 */
#include "TazuCore/domain/interactors/pay/card/sale/SavedCardSaleRequest.h"

#include <utility>

namespace tazu::core {

SavedCardSaleRequest::SavedCardSaleRequest(std::string cvv, std::int64_t accountId)
    : SavedCardPayRequest(std::move(cvv), accountId) {}

std::string SavedCardSaleRequest::toString() const { return textForm("SavedCardSaleRequest"); }

}  // namespace tazu::core
