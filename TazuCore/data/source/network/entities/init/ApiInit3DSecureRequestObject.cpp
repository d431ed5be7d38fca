/*
 * Gathers the merchant's 3-D Secure data into one object by moving the region code and the four
 * branches into place.
 */
#include "TazuCore/data/source/network/entities/init/ApiInit3DSecureRequestObject.h"

#include <utility>

namespace tazu::core {

// Moving from an empty optional gives an empty optional, so a branch the caller did not supply is
// still absent in the result.
ApiInit3DSecureRequestObject::ApiInit3DSecureRequestObject(
    std::optional<std::string> billingRegionCode, std::optional<ApiInit3DSecurePaymentRequest> paymentMerchantRisk,
    std::optional<ApiInit3DSecureCustomerAccountRequest> customerAccountInfo,
    std::optional<ApiInit3DSecureShippingRequest> customerShipping,
    std::optional<ApiInit3DSecureMpiResultRequest> customerMpiResult)
    : billingRegionCode(std::move(billingRegionCode)),
      paymentMerchantRisk(std::move(paymentMerchantRisk)),
      customerAccountInfo(std::move(customerAccountInfo)),
      customerShipping(std::move(customerShipping)),
      customerMpiResult(std::move(customerMpiResult)) {}

}  // namespace tazu::core
