#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/Request.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"

namespace tazu::core {

// One payment attempt as the host describes it: the class says how to pay, the fields carry what
// the customer entered. The host fills the settable members before handing the request to the
// pay use case, which then holds it as std::shared_ptr<const PayRequest>; requests are only
// touched on the main thread.
class PayRequest : public Request {
public:
    using CustomerFieldValues = std::vector<std::shared_ptr<const CustomerFieldValue>>;

    PayRequest(const PayRequest&) = default;
    PayRequest& operator=(const PayRequest&) = delete;

    // Diagnostic text form; card data, tokens and typed values are hidden.
    virtual std::string toString() const = 0;

    // Code of the payment method paid with; the pay use case takes that method's customer
    // fields by it.
    const std::string paymentMethodCode;
    // What the customer typed into the method's customer fields; none until the host sets it.
    std::optional<CustomerFieldValues> customerFields;

protected:
    explicit PayRequest(std::string paymentMethodCode);
};

}  // namespace tazu::core
