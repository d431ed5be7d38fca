#pragma once

#include "TazuCore/base/exceptions/Throwable.h"
#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"

namespace tazu::core {

// A status poll that fails with `exception` for as long as the status is current. It has no
// answer text and no payment status.
class MockErrorStatus : public MockBaseStatus {
public:
    // A null `exception` is replaced by a plain failure that says so, since the poll must fail
    // with something.
    MockErrorStatus(std::optional<Duration> duration, ThrowablePtr exception);

    // Never null.
    const ThrowablePtr& exception() const noexcept { return exception_; }

private:
    ThrowablePtr exception_;
};

// The poll fails as if the device were offline: a new NetworkIsNotAvailableException per status.
class MockNetworkIsNotAvailableStatus final : public MockErrorStatus {
public:
    explicit MockNetworkIsNotAvailableStatus(std::optional<Duration> duration);
};

}  // namespace tazu::core
