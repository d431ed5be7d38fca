/*
 * Gives the sale answer its constructor, hash and diagnostic text. Hash and text both take the
 * return URL object by its address, in line with the defaulted equality, which compares the shared
 * pointers.
 */
#include "TazuCore/domain/entities/sale/SaleResponse.h"

#include <utility>

#include "TazuCore/domain/entities/payment/RecordText.h"
#include "TazuCore/utils/Hash.h"

namespace tazu::core {

SaleResponse::SaleResponse(std::optional<std::string> status, std::optional<std::string> requestId,
                           std::optional<std::string> projectId, std::optional<std::string> paymentId,
                           std::shared_ptr<const AcsReturnUrl> acsReturnUrl)
    : status(std::move(status)),
      requestId(std::move(requestId)),
      projectId(std::move(projectId)),
      paymentId(std::move(paymentId)),
      acsReturnUrl(std::move(acsReturnUrl)) {}

// Must cover the same fields as operator== so that equal records hash equally. Two answers holding
// separate AcsReturnUrl objects with the same URL are unequal.
std::int32_t SaleResponse::hashCode() const {
    return hashing::combine(status, requestId, projectId, paymentId, recordText::identityHash(acsReturnUrl.get()));
}

std::string SaleResponse::toString() const {
    using recordText::orNull;
    // An absent text prints as null, just like the text "null".
    return "SaleResponse(status=" + orNull(status) + ", requestId=" + orNull(requestId) +
           ", projectId=" + orNull(projectId) + ", paymentId=" + orNull(paymentId) +
           ", acsReturnUrl=" + recordText::identityText("AcsReturnUrl", acsReturnUrl.get()) + ")";
}

}  // namespace tazu::core
