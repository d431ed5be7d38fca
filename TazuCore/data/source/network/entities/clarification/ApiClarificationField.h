#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// A field the provider asks the customer to clarify. "name" must come and must not be null:
// without it the whole answer that holds the payment is unreadable.
struct ApiClarificationField {
    std::string name;
    std::optional<std::string> validator;
    std::optional<std::string> defaultLabel;
    std::optional<std::string> defaultHint;
    std::optional<std::string> defaultPlaceholder;
    std::optional<std::string> defaultErrorMessage;

    static constexpr auto jsonSpec() {
        using R = ApiClarificationField;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.clarification.ApiClarificationField",
            json::key<&R::name>("name").required(), json::key<&R::validator>("validator"),
            json::key<&R::defaultLabel>("defaultLabel", "default_label"),
            json::key<&R::defaultHint>("defaultHint", "default_hint"),
            json::key<&R::defaultPlaceholder>("defaultPlaceholder", "default_placeholder"),
            json::key<&R::defaultErrorMessage>("defaultErrorMessage", "default_error_message"));
    }
    TAZU_JSON_VALUE_RECORD(ApiClarificationField)
};

}  // namespace tazu::core
