#pragma once

#include "TazuCore/data/source/network/entities/sale/ApiSaleResponse.h"
#include "TazuCore/domain/entities/sale/SaleResponse.h"

namespace tazu::core {

// Turns the answer of a payment-creation call into the domain SaleResponse. The answer's status
// is passed on, not judged, and its errors are dropped.
class SaleResponseMapper {
public:
    // Never fails; whatever is absent on the way gives absent.
    SaleResponse transform(const ApiSaleResponse& response) const;
};

}  // namespace tazu::core
