#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Version-1 3-D Secure form data of the provider's payment. The return key is spelled "TermUrl"
// on the wire and matches only so. The values carry the issuer's session data, so the text form
// masks them.
struct ApiAcs {
    std::optional<std::string> paReq;
    std::optional<std::string> acsUrl;
    std::optional<std::string> md;
    std::optional<std::string> termUrl;

    static constexpr auto jsonSpec() {
        using R = ApiAcs;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.threeDSecure.ApiAcs",
                               json::key<&R::paReq>("paReq", "pa_req").secret(),
                               json::key<&R::acsUrl>("acsUrl", "acs_url").secret(),
                               json::key<&R::md>("md").secret(),
                               json::key<&R::termUrl>("termUrl", "TermUrl").secret());
    }
    TAZU_JSON_VALUE_RECORD(ApiAcs)
};

}  // namespace tazu::core
