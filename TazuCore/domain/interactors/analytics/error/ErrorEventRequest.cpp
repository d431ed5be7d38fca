#include "TazuCore/domain/interactors/analytics/error/ErrorEventRequest.h"

namespace tazu::core {

bool ErrorEventRequest::validate() const { return true; }

std::string ErrorEventRequest::toString() const {
    // The event's own text form, which already hides the signature, under the request's name.
    const auto eventText = ErrorEvent::toString();
    return "ErrorEventRequest" + eventText.substr(eventText.find('('));
}

}  // namespace tazu::core
