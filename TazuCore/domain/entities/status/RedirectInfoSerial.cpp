/*
 * Copies a redirect between its domain and serial forms, keeping absent values absent.
 */
#include "TazuCore/domain/entities/status/RedirectInfoSerial.h"

namespace tazu::core {

RedirectInfoSerial RedirectInfoSerial::from(const RedirectInfo& redirectInfo) {
    // Both members share a type, so swapping them would still compile.
    return {redirectInfo.url, redirectInfo.method};
}

std::shared_ptr<const RedirectInfo> RedirectInfoSerial::toRedirectInfo() const {
    return std::make_shared<const RedirectInfo>(url, method);
}

}  // namespace tazu::core
