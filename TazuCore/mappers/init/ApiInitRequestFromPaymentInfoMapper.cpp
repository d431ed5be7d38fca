/*
 * Joins two sources into one init request: the payment's parameters, given per call, and the 3-D
 * Secure data, fixed at construction and converted by ApiInit3DSecureRequestObjectMapper.
 */
#include "TazuCore/mappers/init/ApiInitRequestFromPaymentInfoMapper.h"

#include <optional>
#include <utility>

namespace tazu::core {

ApiInitRequestFromPaymentInfoMapper::ApiInitRequestFromPaymentInfoMapper(
    std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo)
    : threeDSecureInfo_(std::move(threeDSecureInfo)) {}

ApiInitRequest ApiInitRequestFromPaymentInfoMapper::transform(const PaymentInfo& paymentInfo) const {
    std::optional<ApiInit3DSecureRequestObject> secureInfo;
    // A non-null info without any values still gives an object, because the nested mapper returns
    // one in every case. Only a null pointer leaves `secureInfo` absent.
    if (threeDSecureInfo_) secureInfo = threeDSecureMapper_.transform(*threeDSecureInfo_);
    return ApiInitRequest(paymentInfo.projectId, paymentInfo.paymentId, paymentInfo.paymentAmount,
                          paymentInfo.paymentDescription, paymentInfo.paymentCurrency, paymentInfo.customerId,
                          paymentInfo.regionCode, paymentInfo.signature, paymentInfo.token, paymentInfo.languageCode,
                          paymentInfo.forcePaymentMethod, paymentInfo.hideSavedWallets, std::move(secureInfo));
}

}  // namespace tazu::core
