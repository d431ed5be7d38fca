#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "TazuCore/domain/entities/payment/Payment.h"

namespace tazu::core {

// The domain answer of a status request: the answer's top-level status text and its payment.
class StatusResponse {
public:
    // `payment` is never null: an answer without a payment never becomes a StatusResponse.
    StatusResponse(std::optional<std::string> status, std::shared_ptr<Payment> payment);

    const std::optional<std::string> status;
    const std::shared_ptr<Payment> payment;
};

}  // namespace tazu::core
