/*
 * Leaves storage and the checks to SavedCardPayRequest and adds only its own name for the text
 * form.
 */
#include "TazuCore/domain/interactors/pay/card/auth/SavedCardAuthRequest.h"

#include <utility>

namespace tazu::core {

SavedCardAuthRequest::SavedCardAuthRequest(std::string cvv, std::int64_t accountId)
    : SavedCardPayRequest(std::move(cvv), accountId) {}

std::string SavedCardAuthRequest::toString() const { return textForm("SavedCardAuthRequest"); }

}  // namespace tazu::core
