#pragma once

#include <memory>

#include "TazuCore/domain/interactors/analytics/error/ErrorEventDelegate.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventRequest.h"

namespace tazu::core {

// Sends one error event to the provider's analytics. It stands outside the use-case frame:
// every call sends its own event, none cancels another, and nothing can be cancelled.
class ErrorEventInteractor {
public:
    virtual ~ErrorEventInteractor() = default;

    // Sends the event and returns at once; without a callback the outcome is dropped.
    virtual void execute(std::shared_ptr<const ErrorEventRequest> request,
                         std::shared_ptr<ErrorEventDelegate> callback) = 0;
};

}  // namespace tazu::core
