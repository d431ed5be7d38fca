/*
 * Stores the choices for the mock init answer; the short constructor delegates to the full one,
 * filling in the default pause and no existing payment.
 */
#include "TazuCore/mock/init/MockInitConfig.h"

namespace tazu::core {

MockInitConfig::MockInitConfig(MockInitCustomerFieldsConfig customerFieldsConfig)
    : MockInitConfig(defaultTimeout(), false, customerFieldsConfig) {}

MockInitConfig::MockInitConfig(Duration timeout, bool returnPayment, MockInitCustomerFieldsConfig customerFieldsConfig)
    : timeout(timeout), returnPayment(returnPayment), customerFieldsConfig(customerFieldsConfig) {}

}  // namespace tazu::core
