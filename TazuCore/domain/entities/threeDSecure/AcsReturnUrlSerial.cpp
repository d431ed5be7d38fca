/*
 * Copies the return URL between domain object and serial form; each conversion back makes a new
 * object with its own identity.
 */
#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrlSerial.h"

namespace tazu::core {

AcsReturnUrlSerial AcsReturnUrlSerial::from(const AcsReturnUrl& acsReturnUrl) { return {acsReturnUrl.returnUrl}; }

std::shared_ptr<const AcsReturnUrl> AcsReturnUrlSerial::toAcsReturnUrl() const {
    return std::make_shared<const AcsReturnUrl>(returnUrl);
}

}  // namespace tazu::core
