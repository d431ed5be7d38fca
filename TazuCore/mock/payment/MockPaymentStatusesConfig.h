#pragma once

#include <memory>
#include <vector>

#include "TazuCore/utils/Duration.h"

namespace tazu::core {

class MockBaseStatus;

// The script of answers that mock mode gives to the status polls, played in list order.
class MockPaymentStatusesConfig {
public:
    using Statuses = std::vector<std::shared_ptr<const MockBaseStatus>>;

    // Null entries are left out: a script plays statuses only.
    explicit MockPaymentStatusesConfig(Statuses statuses);

    // Processing for `duration`, awaiting clarification (once), processing for `duration`,
    // then success.
    static std::shared_ptr<const MockPaymentStatusesConfig> successWithClarificationAndThreeDSecure(
        Duration duration);
    // The same script ending on decline.
    static std::shared_ptr<const MockPaymentStatusesConfig> declineWithClarificationAndThreeDSecure(
        Duration duration);

    const Statuses statuses;
};

}  // namespace tazu::core
