/*
 * Pairs the init scenario with the status script and builds the ready-made flows. Both presets
 * pass through one helper that fixes the customer fields to All, so they differ only in the script
 * they give it.
 */
#include "TazuCore/mock/TAZUCoreMockConfig.h"

#include <utility>

#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"

namespace tazu::core {
namespace {

// `duration` shapes the status script only; the "/init" pause stays at its default.
std::shared_ptr<const TAZUCoreMockConfig> fullFlow(std::shared_ptr<const MockPaymentStatusesConfig> statuses) {
    return std::make_shared<const TAZUCoreMockConfig>(
        std::make_shared<const MockInitConfig>(MockInitCustomerFieldsConfig::All), std::move(statuses));
}

}  // namespace

// Both pointers are stored as given, null included. Members and parameters share names; inside the
// parentheses the name means the parameter, so the move empties the argument and not the const
// member.
TAZUCoreMockConfig::TAZUCoreMockConfig(std::shared_ptr<const MockInitConfig> initConfig,
                                       std::shared_ptr<const MockPaymentStatusesConfig> paymentStatusesConfig)
    : initConfig(std::move(initConfig)), paymentStatusesConfig(std::move(paymentStatusesConfig)) {}

std::shared_ptr<const TAZUCoreMockConfig> TAZUCoreMockConfig::fullSuccessFlow(Duration duration) {
    return fullFlow(MockPaymentStatusesConfig::successWithClarificationAndThreeDSecure(duration));
}

std::shared_ptr<const TAZUCoreMockConfig> TAZUCoreMockConfig::fullDeclineFlow(Duration duration) {
    return fullFlow(MockPaymentStatusesConfig::declineWithClarificationAndThreeDSecure(duration));
}

}  // namespace tazu::core
