/*
 * Copies a page into its serial form and back; the braced list in from relies on the member order
 * of ThreeDSecurePageSerial.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageSerial.h"

namespace tazu::core {

ThreeDSecurePageSerial ThreeDSecurePageSerial::from(const ThreeDSecurePage& page) {
    return {page.content, page.loadUrl, page.returnUrl, page.type};
}

std::shared_ptr<const ThreeDSecurePage> ThreeDSecurePageSerial::toThreeDSecurePage() const {
    return std::make_shared<const ThreeDSecurePage>(content, loadUrl, returnUrl, type);
}

}  // namespace tazu::core
