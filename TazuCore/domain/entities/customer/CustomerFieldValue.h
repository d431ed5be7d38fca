#pragma once

#include "TazuCore/domain/entities/customer/NameValueRecord.h"

namespace tazu::core {

// The value of one customer field, sent under the field's name.
class CustomerFieldValue : public NameValueRecord<CustomerFieldValue> {
public:
    using NameValueRecord::NameValueRecord;
};

}  // namespace tazu::core
