/*
 * Flattens a nested creation answer into the flat domain response: ids are gathered from two
 * levels of optional objects, the return address is rewrapped in a new record, and the pieces are
 * moved into the result. The answer itself is only read, so its strings are copied.
 */
#include "TazuCore/mappers/sale/SaleResponseMapper.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

SaleResponse SaleResponseMapper::transform(const ApiSaleResponse& response) const {
    std::optional<std::string> requestId;
    std::optional<std::string> projectId;
    std::optional<std::string> paymentId;
    if (response.request) {
        requestId = response.request->requestId;
        // The request id sits one level above the other two ids, so a request without "general"
        // still yields it.
        if (const auto& general = response.request->general) {
            projectId = general->projectId;
            paymentId = general->paymentId;
        }
    }
    // An "acs_return_url" object without "return_url" still gives a record, with no URL in it.
    std::shared_ptr<const AcsReturnUrl> acsReturnUrl;
    if (response.acsReturnUrl) acsReturnUrl = std::make_shared<const AcsReturnUrl>(response.acsReturnUrl->returnUrl);
    return SaleResponse(response.status, std::move(requestId), std::move(projectId), std::move(paymentId),
                        std::move(acsReturnUrl));
}

}  // namespace tazu::core
