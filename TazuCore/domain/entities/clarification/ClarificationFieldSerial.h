#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of ClarificationField: its field names as keys, "name" required. The
// validator is never written; a field read back has none, whatever "validatorName" says.
struct ClarificationFieldSerial {
    std::string name;
    std::optional<std::string> validatorName;
    std::optional<std::string> defaultLabel;
    std::optional<std::string> defaultHint;
    std::optional<std::string> defaultPlaceholder;
    std::optional<std::string> defaultErrorMessage;

    static ClarificationFieldSerial from(const ClarificationField& field);
    std::shared_ptr<const ClarificationField> toClarificationField() const;

    static constexpr auto jsonSpec() {
        using R = ClarificationFieldSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.clarification.ClarificationField",
                               json::key<&R::name>("name").required(), json::key<&R::validatorName>("validatorName"),
                               json::key<&R::defaultLabel>("defaultLabel"), json::key<&R::defaultHint>("defaultHint"),
                               json::key<&R::defaultPlaceholder>("defaultPlaceholder"),
                               json::key<&R::defaultErrorMessage>("defaultErrorMessage"));
    }
};

}  // namespace tazu::core
