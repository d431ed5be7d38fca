#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"

namespace tazu::core {

// Base of the Apple Pay requests; they pay with the Apple Pay method ("apple_pay_core").
class ApplePayRequest : public PayRequest {
public:
    // A token is given.
    bool validate() const override;

    // The payment token the wallet sheet returned.
    const std::string token;

protected:
    explicit ApplePayRequest(std::string token);

    // `recipientInfo` is shown only by the requests that carry one.
    std::string textForm(std::string_view typeName, const std::shared_ptr<const RecipientInfo>* recipientInfo) const;
};

}  // namespace tazu::core
