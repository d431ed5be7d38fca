#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// A consent block of the provider's payment. The keys are marked required, but every value may
// be null, so an absent key reads as null.
struct ApiConsentData {
    std::optional<std::string> name;
    std::optional<std::string> message;
    std::optional<std::vector<std::string>> list;

    static constexpr auto jsonSpec() {
        using R = ApiConsentData;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.status.ApiConsentData",
                               json::key<&R::name>("name").required(), json::key<&R::message>("message").required(),
                               json::key<&R::list>("list").required());
    }
    TAZU_JSON_VALUE_RECORD(ApiConsentData)
};

}  // namespace tazu::core
