#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "TazuCore/domain/entities/payment/Payment.h"

namespace tazu::core {

// The result of a successful clarification request. A value record over its payment, which
// compares, hashes and shows by identity (a payment has no value equality or text form).
class SendClarificationResponse {
public:
    explicit SendClarificationResponse(std::shared_ptr<Payment> payment);

    std::shared_ptr<Payment> payment;

    bool operator==(const SendClarificationResponse&) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;
};

}  // namespace tazu::core
