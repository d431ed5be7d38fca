#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of every answer body: "status" and "errors" come first in each answer's keys.
struct ApiBaseResponse {
    std::optional<std::string> status;
    std::optional<std::vector<std::string>> errors;

    static constexpr auto jsonSpec() {
        using R = ApiBaseResponse;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.base.ApiBaseResponse",
                               json::key<&R::status>("status"), json::key<&R::errors>("errors"));
    }

protected:
    // Only concrete answer records exist.
    ApiBaseResponse() = default;
};

}  // namespace tazu::core
