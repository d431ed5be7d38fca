/*
 * Builds the init request from thirteen values. The project id, payment id and amount are not
 * optional, so a caller must supply them; the other ten may be left empty.
 */
#include "TazuCore/data/source/network/entities/init/ApiInitRequest.h"

#include <utility>

namespace tazu::core {

// Eight optional strings stand in a row, from paymentDescription to forcePaymentMethod, so swapped
// arguments among them would still compile. Strings and secureInfo are moved, which spares a copy
// of the whole 3-D Secure object; the numbers and the flag are copied.
ApiInitRequest::ApiInitRequest(std::int32_t projectId, std::string paymentId, std::int64_t paymentAmount,
                               std::optional<std::string> paymentDescription,
                               std::optional<std::string> paymentCurrency, std::optional<std::string> customerId,
                               std::optional<std::string> regionCode, std::optional<std::string> signature,
                               std::optional<std::string> token, std::optional<std::string> languageCode,
                               std::optional<std::string> forcePaymentMethod, std::optional<bool> hideSavedWallets,
                               std::optional<ApiInit3DSecureRequestObject> secureInfo)
    : projectId(projectId),
      paymentId(std::move(paymentId)),
      paymentAmount(paymentAmount),
      paymentDescription(std::move(paymentDescription)),
      paymentCurrency(std::move(paymentCurrency)),
      customerId(std::move(customerId)),
      regionCode(std::move(regionCode)),
      signature(std::move(signature)),
      token(std::move(token)),
      languageCode(std::move(languageCode)),
      forcePaymentMethod(std::move(forcePaymentMethod)),
      hideSavedWallets(hideSavedWallets),
      secureInfo(std::move(secureInfo)) {}

}  // namespace tazu::core
