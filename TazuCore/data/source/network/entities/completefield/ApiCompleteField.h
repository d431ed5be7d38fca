#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// A labelled value of a finished payment. The keys are marked required, but every value may be
// null, so an empty object reads as three nulls.
struct ApiCompleteField {
    std::optional<std::string> name;
    std::optional<std::string> defaultLabel;
    std::optional<std::string> value;

    static constexpr auto jsonSpec() {
        using R = ApiCompleteField;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.completefield.ApiCompleteField",
                               json::key<&R::name>("name").required(),
                               json::key<&R::defaultLabel>("defaultLabel", "default_label").required(),
                               json::key<&R::value>("value").required());
    }
    TAZU_JSON_VALUE_RECORD(ApiCompleteField)
};

}  // namespace tazu::core
