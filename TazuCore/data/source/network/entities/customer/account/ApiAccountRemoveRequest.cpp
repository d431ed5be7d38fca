/*
 * Copies the saved account's id into the body; a number needs no move.
 */
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveRequest.h"

namespace tazu::core {

ApiAccountRemoveRequest::ApiAccountRemoveRequest(std::optional<std::int64_t> savedAccountId)
    : savedAccountId(savedAccountId) {}

}  // namespace tazu::core
