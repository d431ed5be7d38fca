#pragma once

#include <vector>

#include "mobileSDK_UI/contract/FieldValue.h"

namespace mobileSDK_UI {

// An opaque payment request: the UI only fills in customer-field values, keeps it and hands it
// back to the pay interactor of the same implementation.
class PayRequest {
public:
    virtual ~PayRequest() = default;

    // Replaces the customer-field values the request carries, one per entry, in order; an
    // empty list leaves it with none.
    virtual void fillCustomerFields(const std::vector<FieldValue>& customerFields) = 0;
};

}  // namespace mobileSDK_UI
