/*
 * Moves the customer's answers into the clarification body as a whole, leaving "sid" empty.
 */
#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsRequest.h"

#include <utility>

namespace tazu::core {

ApiSendClarificationFieldsRequest::ApiSendClarificationFieldsRequest(
    std::optional<OrderedMap<std::string, std::string>> fields)
    : fields(std::move(fields)) {}

}  // namespace tazu::core
