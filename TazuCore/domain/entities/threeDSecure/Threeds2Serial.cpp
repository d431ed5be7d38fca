/*
 * Copies the 3-D Secure 2 records field by field between their domain types and the serial
 * structs, in both directions. Threeds2Serial handles the whole record and leaves each part to
 * that part's own converter. A part that is absent stays absent both ways: a null iframe pointer
 * becomes an empty optional here and a null pointer again on the way back.
 */
#include "TazuCore/domain/entities/threeDSecure/Threeds2Serial.h"

#include <utility>

namespace tazu::core {

Threeds2IframeSerial Threeds2IframeSerial::from(const Threeds2Iframe& iframe) { return {iframe.url, iframe.params}; }

std::shared_ptr<const Threeds2Iframe> Threeds2IframeSerial::toThreeds2Iframe() const {
    return std::make_shared<const Threeds2Iframe>(url, params);
}

Threeds2RedirectSerial Threeds2RedirectSerial::from(const Threeds2Redirect& redirect) {
    // Filled by position, so this order must match the order in which the struct declares its
    // members.
    return {redirect.url, redirect.params, redirect.returnUrl};
}

Threeds2Redirect Threeds2RedirectSerial::toThreeds2Redirect() const { return Threeds2Redirect(url, params, returnUrl); }

Threeds2Serial Threeds2Serial::from(const Threeds2& threeds2) {
    Threeds2Serial serial;
    if (threeds2.iframe) serial.iframe = Threeds2IframeSerial::from(*threeds2.iframe);
    if (threeds2.redirect) serial.redirect = Threeds2RedirectSerial::from(*threeds2.redirect);
    return serial;
}

std::shared_ptr<const Threeds2> Threeds2Serial::toThreeds2() const {
    std::shared_ptr<const Threeds2Iframe> domainIframe;
    if (iframe) domainIframe = iframe->toThreeds2Iframe();
    std::optional<Threeds2Redirect> domainRedirect;
    if (redirect) domainRedirect = redirect->toThreeds2Redirect();
    return std::make_shared<const Threeds2>(std::move(domainIframe), std::move(domainRedirect));
}

}  // namespace tazu::core
