#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// One card brand a payment method accepts, with the pattern and lengths of its numbers. The
// last three keys are camel case on the wire.
struct ApiInitPaymentMethodCardType {
    std::optional<std::string> code;
    std::optional<std::string> regExp;
    std::optional<std::int32_t> minLength;
    std::optional<std::int32_t> maxLength;

    static constexpr auto jsonSpec() {
        using R = ApiInitPaymentMethodCardType;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiInitPaymentMethodCardType",
            json::key<&R::code>("code"), json::key<&R::regExp>("regExp"), json::key<&R::minLength>("minLength"),
            json::key<&R::maxLength>("maxLength"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitPaymentMethodCardType)
};

}  // namespace tazu::core
