/*
 * Defines the constructors for the earlier authentication result, which is wrapped twice: result
 * into customer, customer into the outer object. Values are moved inward unchanged.
 */
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureMpiResultRequest.h"

#include <utility>

namespace tazu::core {

// All three parameters are optional texts, so their order is the one thing that keeps the
// operation id, flow and timestamp apart.
ApiInit3DSecureMpiResultRequestMpiResult::ApiInit3DSecureMpiResultRequestMpiResult(
    std::optional<std::string> acsOperationId, std::optional<std::string> authenticationFlow,
    std::optional<std::string> authenticationTimestamp)
    : acsOperationId(std::move(acsOperationId)),
      authenticationFlow(std::move(authenticationFlow)),
      authenticationTimestamp(std::move(authenticationTimestamp)) {}

// An empty result still gives a customer object, just one without content.
ApiInit3DSecureMpiResultRequestCustomer::ApiInit3DSecureMpiResultRequestCustomer(
    std::optional<ApiInit3DSecureMpiResultRequestMpiResult> mpiResult)
    : mpiResult(std::move(mpiResult)) {}

ApiInit3DSecureMpiResultRequest::ApiInit3DSecureMpiResultRequest(
    std::optional<ApiInit3DSecureMpiResultRequestCustomer> customer)
    : customer(std::move(customer)) {}

}  // namespace tazu::core
