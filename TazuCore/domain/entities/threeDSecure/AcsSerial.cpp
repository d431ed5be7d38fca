/*
 * Copies the four form values between Acs and its serial form, matching them by position.
 */
#include "TazuCore/domain/entities/threeDSecure/AcsSerial.h"

namespace tazu::core {

AcsSerial AcsSerial::from(const Acs& acs) { return {acs.paReq, acs.acsUrl, acs.md, acs.termUrl}; }

std::shared_ptr<const Acs> AcsSerial::toAcs() const { return std::make_shared<const Acs>(paReq, acsUrl, md, termUrl); }

}  // namespace tazu::core
