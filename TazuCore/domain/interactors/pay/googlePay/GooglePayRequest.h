#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayEnvironment.h"

namespace tazu::core {

// Base of the Google Pay requests; they pay with the Google Pay method ("google_pay_host").
class GooglePayRequest : public PayRequest {
public:
    // A merchant id and a token are given; the environment is not checked.
    bool validate() const override;

    const std::string merchantId;
    // The payment token Google Pay returned.
    const std::string token;
    const GooglePayEnvironment environment;

protected:
    GooglePayRequest(std::string merchantId, std::string token, GooglePayEnvironment environment);

    // `recipientInfo` is shown only by the requests that carry one.
    std::string textForm(std::string_view typeName, const std::shared_ptr<const RecipientInfo>* recipientInfo) const;
};

}  // namespace tazu::core
