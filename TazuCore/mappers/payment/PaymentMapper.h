#pragma once

#include <memory>

#include "TazuCore/data/source/network/entities/payment/ApiPayment.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/mappers/validator/ValidatorMapper.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// Turns the provider's payment object into the domain payment, and stores in it the payment's
// own JSON text (its serial form, written with the session's JSON instance).
class PaymentMapper {
public:
    PaymentMapper(std::shared_ptr<const Json> json, std::shared_ptr<const ValidatorMapper> validatorMapper);

    // Never fails: whatever is absent gives absent, or the payment's defaults (`sum` 0, type
    // Aps). A status text no status carries gives no status and no flow; it is logged, and the
    // polling treats such a payment as processing.
    std::shared_ptr<Payment> transform(const ApiPayment& payment) const;

private:
    std::shared_ptr<const Json> json_;
    std::shared_ptr<const ValidatorMapper> validatorMapper_;
};

}  // namespace tazu::core
