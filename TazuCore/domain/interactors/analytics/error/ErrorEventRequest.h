#pragma once

#include <string>

#include "TazuCore/base/Request.h"
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"

namespace tazu::core {

// One error the host reports to the provider's analytics. It carries exactly the eleven values
// of the event that gets sent, in the same order and under the same names, each optional and
// kept as given; the use case sends the ErrorEvent part as it is.
class ErrorEventRequest final : public Request, public ErrorEvent {
public:
    using ErrorEvent::ErrorEvent;

    // Always true: an event is sent as it is.
    bool validate() const override;
    // Diagnostic text form; the signature is hidden.
    std::string toString() const;
};

}  // namespace tazu::core
