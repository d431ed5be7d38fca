#pragma once

#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventRequest.h"
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"

namespace tazu::core {

// An error event as the body of "/analytics/error-event": the values copied one to one, absent
// ones left absent. The build's version code has no key and is not sent.
class ApiErrorEventRequestMapper {
public:
    ApiErrorEventRequest transform(const ErrorEvent& event) const;
};

}  // namespace tazu::core
