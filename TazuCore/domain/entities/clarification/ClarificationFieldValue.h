#pragma once

#include "TazuCore/domain/entities/customer/NameValueRecord.h"

namespace tazu::core {

// The customer's answer to one clarification field, sent under the field's name.
class ClarificationFieldValue : public NameValueRecord<ClarificationFieldValue> {
public:
    using NameValueRecord::NameValueRecord;
};

}  // namespace tazu::core
