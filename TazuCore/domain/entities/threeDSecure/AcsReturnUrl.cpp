/*
 * Stores the optional return URL unchecked, moved into a const member.
 */
#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"

#include <utility>

namespace tazu::core {

AcsReturnUrl::AcsReturnUrl(std::optional<std::string> returnUrl)
    : returnUrl(std::move(returnUrl)) {}

}  // namespace tazu::core
