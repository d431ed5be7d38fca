#pragma once

#include "TazuCore/domain/entities/customer/NameValueRecord.h"

namespace tazu::core {

// A name and a value.
class PaymentFieldValue : public NameValueRecord<PaymentFieldValue> {
public:
    using NameValueRecord::NameValueRecord;
};

}  // namespace tazu::core
