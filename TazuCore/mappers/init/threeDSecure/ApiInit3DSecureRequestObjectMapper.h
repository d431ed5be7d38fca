#pragma once

#include "TazuCore/data/source/network/entities/init/ApiInit3DSecureRequestObject.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"

namespace tazu::core {

// The merchant's 3-D Secure data as the init request's "secure_info". The result always exists;
// each branch is built only when its part carries at least one value (a non-empty text, a
// number or a child part), and inside a built object every value is copied as given, so an
// empty text beside a carried value is sent as "".
class ApiInit3DSecureRequestObjectMapper {
public:
    ApiInit3DSecureRequestObject transform(const ThreeDSecureInfo& info) const;
};

}  // namespace tazu::core
