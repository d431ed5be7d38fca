#pragma once

#include <memory>

#include "TazuCore/utils/Duration.h"

namespace tazu::core {

class MockInitConfig;
class MockPaymentStatusesConfig;

// What a mock session answers: the "/init" scenario (without it the mock "/init" fails) and the
// status script (without it the script is empty). Immutable; may be shared by sessions, each of
// which plays the script from its start.
class TAZUCoreMockConfig {
public:
    TAZUCoreMockConfig(std::shared_ptr<const MockInitConfig> initConfig,
                       std::shared_ptr<const MockPaymentStatusesConfig> paymentStatusesConfig);

    // "/init" with customer fields of every kind after 2 seconds; processing for `duration`,
    // clarification, processing for `duration`, then success.
    static std::shared_ptr<const TAZUCoreMockConfig> fullSuccessFlow(Duration duration);
    // The same flow ending on decline.
    static std::shared_ptr<const TAZUCoreMockConfig> fullDeclineFlow(Duration duration);

    const std::shared_ptr<const MockInitConfig> initConfig;
    const std::shared_ptr<const MockPaymentStatusesConfig> paymentStatusesConfig;
};

}  // namespace tazu::core
