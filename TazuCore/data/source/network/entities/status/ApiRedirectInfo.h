#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// A redirect target of the provider's payment, as an object (its "redirectInfo" is a text).
struct ApiRedirectInfo {
    std::optional<std::string> url;
    std::optional<std::string> method;

    static constexpr auto jsonSpec() {
        using R = ApiRedirectInfo;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.status.ApiRedirectInfo",
                               json::key<&R::url>("url").required(), json::key<&R::method>("method").required());
    }
    TAZU_JSON_VALUE_RECORD(ApiRedirectInfo)
};

}  // namespace tazu::core
