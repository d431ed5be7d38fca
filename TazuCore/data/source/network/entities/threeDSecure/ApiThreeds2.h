#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The frictionless 3-D Secure 2 part of the provider's payment: `params` are posted as a form
// to `url`, in the order they arrive.
struct ApiThreeds2Iframe {
    using Params = OrderedMap<std::string, std::string>;

    std::optional<std::string> url;
    std::optional<Params> params;

    static constexpr auto jsonSpec() {
        using R = ApiThreeds2Iframe;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.threeDSecure.ApiThreeds2Iframe",
                               json::key<&R::url>("url"), json::key<&R::params>("params").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiThreeds2Iframe)
};

// The 3-D Secure 2 challenge part; the wire form carries no return URL.
struct ApiThreeds2Redirect {
    using Params = OrderedMap<std::string, std::string>;

    std::optional<std::string> url;
    std::optional<Params> params;

    static constexpr auto jsonSpec() {
        using R = ApiThreeds2Redirect;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.threeDSecure.ApiThreeds2Redirect",
                               json::key<&R::url>("url"), json::key<&R::params>("params").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiThreeds2Redirect)
};

struct ApiThreeds2 {
    std::optional<ApiThreeds2Iframe> iframe;
    std::optional<ApiThreeds2Redirect> redirect;

    static constexpr auto jsonSpec() {
        using R = ApiThreeds2;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.threeDSecure.ApiThreeds2",
                               json::key<&R::iframe>("iframe"), json::key<&R::redirect>("redirect"));
    }
    TAZU_JSON_VALUE_RECORD(ApiThreeds2)
};

}  // namespace tazu::core
