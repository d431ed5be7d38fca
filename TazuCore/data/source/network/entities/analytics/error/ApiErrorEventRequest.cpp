/*
 * Builds the error-event body from ten optional values in one step. The strings come by value and
 * are moved into the fields, while the project id is a plain number and is copied. The base's
 * "sid" is not a parameter, so it starts out empty.
 */
#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventRequest.h"

#include <utility>

namespace tazu::core {

// Inside the parentheses a name such as version means the parameter, which hides the field of the
// same name, so each field is filled from its own argument.
ApiErrorEventRequest::ApiErrorEventRequest(std::optional<std::string> version, std::optional<std::string> device,
                                           std::optional<std::string> model, std::optional<std::string> manufacturer,
                                           std::optional<std::string> exceptionName,
                                           std::optional<std::string> exceptionDescription,
                                           std::optional<std::int64_t> projectId, std::optional<std::string> paymentId,
                                           std::optional<std::string> customerId, std::optional<std::string> signature)
    : version(std::move(version)),
      device(std::move(device)),
      model(std::move(model)),
      manufacturer(std::move(manufacturer)),
      exceptionName(std::move(exceptionName)),
      exceptionDescription(std::move(exceptionDescription)),
      projectId(projectId),
      paymentId(std::move(paymentId)),
      customerId(std::move(customerId)),
      signature(std::move(signature)) {}

}  // namespace tazu::core
