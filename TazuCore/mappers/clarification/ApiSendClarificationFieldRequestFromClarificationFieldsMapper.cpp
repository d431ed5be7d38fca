/*
 * Gathers the usable answers into a name-to-value map and moves that map into the request body.
 */
#include "TazuCore/mappers/clarification/ApiSendClarificationFieldRequestFromClarificationFieldsMapper.h"

#include <string>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

ApiSendClarificationFieldsRequest ApiSendClarificationFieldRequestFromClarificationFieldsMapper::transform(
    const std::vector<std::shared_ptr<const ClarificationFieldValue>>& values) const {
    OrderedMap<std::string, std::string> fields;
    for (const auto& value : values) {
        // A null entry is skipped like an empty answer. An empty answer does not clear an earlier
        // one: "a" = "1" followed by "a" = "" still sends "1".
        if (value && !value->value.empty()) fields.put(value->name, value->value);
    }
    return ApiSendClarificationFieldsRequest(std::move(fields));
}

}  // namespace tazu::core
