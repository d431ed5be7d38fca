/*
 * Builds status scripts as lists of shared, immutable entries. Both presets use one helper and
 * differ only in the closing status they pass to it, while the constructor filters whatever list
 * it receives.
 */
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"

#include <utility>
#include <vector>

#include "TazuCore/mock/payment/statuses/MockStatuses.h"

namespace tazu::core {
namespace {

// Despite the presets' names, neither script holds a 3-D Secure step.
std::shared_ptr<const MockPaymentStatusesConfig> withClarificationEndingOn(
    Duration duration, std::shared_ptr<const MockBaseStatus> last) {
    // The processing entries are separate objects with the same duration: with 3 seconds, the
    // script spends 3 before the clarification and 3 after it.
    return std::make_shared<const MockPaymentStatusesConfig>(MockPaymentStatusesConfig::Statuses{
        std::make_shared<const MockProcessingStatus>(duration),
        std::make_shared<const MockAwaitingClarificationStatus>(),
        std::make_shared<const MockProcessingStatus>(duration),
        std::move(last),
    });
}

// Works on its own copy because the member it initialises is const and cannot be edited later.
// Order is kept: {a, null, b} becomes {a, b}, and a list of nulls becomes an empty script.
MockPaymentStatusesConfig::Statuses withoutNulls(MockPaymentStatusesConfig::Statuses statuses) {
    std::erase(statuses, nullptr);
    return statuses;
}

}  // namespace

MockPaymentStatusesConfig::MockPaymentStatusesConfig(Statuses statuses) : statuses(withoutNulls(std::move(statuses))) {}

std::shared_ptr<const MockPaymentStatusesConfig> MockPaymentStatusesConfig::successWithClarificationAndThreeDSecure(
    Duration duration) {
    return withClarificationEndingOn(duration, std::make_shared<const MockSuccessStatus>());
}

std::shared_ptr<const MockPaymentStatusesConfig> MockPaymentStatusesConfig::declineWithClarificationAndThreeDSecure(
    Duration duration) {
    return withClarificationEndingOn(duration, std::make_shared<const MockDeclineStatus>());
}

}  // namespace tazu::core
