#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of every request body. "sid" is the first key of each body; the records leave it null
// and the network client inserts the session id after writing.
struct ApiBaseRequest {
    std::optional<std::string> sid;

    static constexpr auto jsonSpec() {
        using R = ApiBaseRequest;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.base.ApiBaseRequest",
                               json::key<&R::sid>("sid").secret());
    }

protected:
    // Only concrete request records exist.
    ApiBaseRequest() = default;
};

}  // namespace tazu::core
