/*
 * Builds the record of an earlier authentication by moving the texts into its members. It has no
 * item builder of its own: mpiResultItems in ThreeDSecureInfo.cpp lists its signed items.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureMpiResultInfo.h"

#include <utility>

namespace tazu::core {

ThreeDSecureMpiResultInfo::ThreeDSecureMpiResultInfo(std::optional<std::string> acsOperationId,
                                                     std::optional<std::string> authenticationFlow,
                                                     std::optional<std::string> authenticationTimestamp)
    : acsOperationId(std::move(acsOperationId)),
      authenticationFlow(std::move(authenticationFlow)),
      authenticationTimestamp(std::move(authenticationTimestamp)) {}

std::shared_ptr<const ThreeDSecureMpiResultInfo> ThreeDSecureMpiResultInfo::makeDefault() {
    // Each call allocates a new record, so two defaults held together differ by identity.
    return std::make_shared<const ThreeDSecureMpiResultInfo>();
}

}  // namespace tazu::core
