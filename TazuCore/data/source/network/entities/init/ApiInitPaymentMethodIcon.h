#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The icons of a payment method; "default" is the method's icon address (a C++ keyword, hence
// the trailing underscore).
struct ApiInitPaymentMethodIcon {
    std::optional<std::string> default_;

    static constexpr auto jsonSpec() {
        using R = ApiInitPaymentMethodIcon;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.init.ApiInitPaymentMethodIcon",
                               json::key<&R::default_>("default", "default"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitPaymentMethodIcon)
};

}  // namespace tazu::core
