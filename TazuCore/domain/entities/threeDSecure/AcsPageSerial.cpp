/*
 * Converts a page to and from its serial form and supplies the default for "returnUrl".
 */
#include "TazuCore/domain/entities/threeDSecure/AcsPageSerial.h"

namespace tazu::core {

AcsPageSerial AcsPageSerial::from(const AcsPage& page) {
    AcsPageSerial s{page.content, page.errorMessage, std::nullopt, page.returnUrl};
    if (page.acs) s.acs = AcsSerial::from(*page.acs);
    return s;
}

std::shared_ptr<const AcsPage> AcsPageSerial::toAcsPage() const {
    // Uses the five-argument constructor so that an absent return URL stays absent instead of
    // becoming the `termUrl` again.
    return std::make_shared<const AcsPage>(content, nullptr, errorMessage, acs ? acs->toAcs() : nullptr, returnUrl);
}

void AcsPageSerial::jsonAfterRead(const json::KeysSeen& seen) {
    if (!seen.has("returnUrl")) returnUrl = termUrl();
}

// Also true when both are absent.
bool AcsPageSerial::jsonIsDefault(std::string_view key) const { return key == "returnUrl" && returnUrl == termUrl(); }

}  // namespace tazu::core
