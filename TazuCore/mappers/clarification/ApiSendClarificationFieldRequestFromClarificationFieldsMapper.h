#pragma once

#include <memory>
#include <vector>

#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsRequest.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"

namespace tazu::core {

// The customer's clarification answers as the body of "/clarification". An empty answer is
// not sent; a name given twice is sent once, with its last value, at its first place. "fields"
// is always present, possibly empty.
class ApiSendClarificationFieldRequestFromClarificationFieldsMapper {
public:
    ApiSendClarificationFieldsRequest transform(
        const std::vector<std::shared_ptr<const ClarificationFieldValue>>& values) const;
};

}  // namespace tazu::core
