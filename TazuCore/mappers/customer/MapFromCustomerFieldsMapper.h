#pragma once

#include <memory>
#include <vector>

#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// The customer-field values as the "customer" object of a pay request. Empty values are not
// sent. Ordinary fields stay at the top level under their own names; the billing-address and
// identity-document fields are gathered into "billing" and "identify" without their prefix.
// Members keep the order in which their names first came, the top-level fields first, then
// "billing", then "identify"; a name given again takes the later value at its first place.
// Every value is a JSON string, exactly as typed.
class MapFromCustomerFieldsMapper {
public:
    JsonObjectMap transform(const std::vector<std::shared_ptr<const CustomerFieldValue>>& values) const;
};

}  // namespace tazu::core
