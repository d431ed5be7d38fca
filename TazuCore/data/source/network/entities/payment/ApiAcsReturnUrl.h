#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Where a 3-D Secure page hands the customer back; in the provider's payment and in the answer
// of every payment-creation call.
struct ApiAcsReturnUrl {
    std::optional<std::string> returnUrl;

    static constexpr auto jsonSpec() {
        using R = ApiAcsReturnUrl;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.payment.ApiAcsReturnUrl",
                               json::key<&R::returnUrl>("returnUrl", "return_url"));
    }
    TAZU_JSON_VALUE_RECORD(ApiAcsReturnUrl)
};

}  // namespace tazu::core
