/*
 * Builds the failing script entries: the base receives a duration alone, so answer text and
 * payment status stay absent.
 */
#include "TazuCore/mock/payment/statuses/MockErrorStatus.h"

#include <memory>
#include <utility>

#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"

namespace tazu::core {

// The null test is evaluated before either branch, so the pointer is moved from only after it has
// been checked.
MockErrorStatus::MockErrorStatus(std::optional<Duration> duration, ThrowablePtr exception)
    : MockBaseStatus(duration),
      exception_(exception ? std::move(exception)
                           : std::make_shared<const Exception>("Mock error status without an exception")) {}

MockNetworkIsNotAvailableStatus::MockNetworkIsNotAvailableStatus(std::optional<Duration> duration)
    : MockErrorStatus(duration, std::make_shared<const NetworkIsNotAvailableException>()) {}

}  // namespace tazu::core
