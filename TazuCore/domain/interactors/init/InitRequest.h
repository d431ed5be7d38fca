#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/Request.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"

namespace tazu::core {

// Opens a payment session: the merchant's payment, its recurring data and the customer-field
// values the merchant already knows. Kept unchanged.
class InitRequest final : public Request {
public:
    using AdditionalFields = std::vector<std::shared_ptr<const CustomerFieldValue>>;

    InitRequest(std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> recurrentInfo,
                AdditionalFields additionalFields);

    // True whenever a payment info is given; without one there is no session to open.
    bool validate() const override;
    // Diagnostic text form: the payment info by identity, typed values hidden.
    std::string toString() const;

    // The same object the host holds; the session store keeps it too.
    const std::shared_ptr<PaymentInfo> paymentInfo;
    // None when the payment is not recurring.
    const std::shared_ptr<const RecurrentInfo> recurrentInfo;
    const AdditionalFields additionalFields;
};

}  // namespace tazu::core
