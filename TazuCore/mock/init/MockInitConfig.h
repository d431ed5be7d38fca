#pragma once

#include "TazuCore/mock/init/MockInitCustomerFieldsConfig.h"
#include "TazuCore/utils/Duration.h"

namespace tazu::core {

// How mock mode answers "/init": which sample answer, after what pause. All wins over
// returnPayment.
class MockInitConfig {
public:
    // Waits 2 seconds and answers without an existing payment.
    explicit MockInitConfig(MockInitCustomerFieldsConfig customerFieldsConfig);
    MockInitConfig(Duration timeout, bool returnPayment, MockInitCustomerFieldsConfig customerFieldsConfig);

    static Duration defaultTimeout() noexcept { return Duration::seconds(2); }

    // The pause before the answer.
    const Duration timeout;
    // Answer with the sample that carries an existing payment (and no methods).
    const bool returnPayment;
    const MockInitCustomerFieldsConfig customerFieldsConfig;
};

}  // namespace tazu::core
