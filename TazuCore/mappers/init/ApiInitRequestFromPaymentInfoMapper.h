#pragma once

#include <memory>

#include "TazuCore/data/source/network/entities/init/ApiInitRequest.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"
#include "TazuCore/mappers/init/threeDSecure/ApiInit3DSecureRequestObjectMapper.h"

namespace tazu::core {

// The body of "/init" from the payment's parameters. Made for one init call with that call's
// 3-D Secure data (null when there are none), which alone decides "secure_info": the payment
// info's own 3-D Secure data are not read here. Values are copied unchanged; the receipt data
// are not part of this body.
class ApiInitRequestFromPaymentInfoMapper {
public:
    explicit ApiInitRequestFromPaymentInfoMapper(std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo);

    ApiInitRequest transform(const PaymentInfo& paymentInfo) const;

private:
    std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo_;
    ApiInit3DSecureRequestObjectMapper threeDSecureMapper_;
};

}  // namespace tazu::core
