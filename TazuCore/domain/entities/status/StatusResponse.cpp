/*
 * Stores the status text and takes a share in the payment, without checking for null.
 */
#include "TazuCore/domain/entities/status/StatusResponse.h"

#include <utility>

namespace tazu::core {

StatusResponse::StatusResponse(std::optional<std::string> status, std::shared_ptr<Payment> payment)
    : status(std::move(status)), payment(std::move(payment)) {}

}  // namespace tazu::core
