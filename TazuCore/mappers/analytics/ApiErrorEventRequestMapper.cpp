/*
 * Builds the request body by passing the event's values to its constructor by position, so the
 * argument order in `transform` must match that constructor's parameter order.
 */
#include "TazuCore/mappers/analytics/ApiErrorEventRequestMapper.h"

namespace tazu::core {

ApiErrorEventRequest ApiErrorEventRequestMapper::transform(const ErrorEvent& event) const {
    return ApiErrorEventRequest(event.version, event.device, event.model, event.manufacturer, event.exceptionName,
                                event.exceptionDescription, event.projectId, event.paymentId, event.customerId,
                                event.signature);
}

}  // namespace tazu::core
