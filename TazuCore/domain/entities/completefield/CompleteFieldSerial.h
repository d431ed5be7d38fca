/*
 * Carries a CompleteField to and from JSON: `from` copies its values into a plain struct,
 * `jsonSpec` ties each member to its key, and `toCompleteField` builds a fresh object.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/completefield/CompleteField.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of CompleteField: its field names as keys, every one optional.
struct CompleteFieldSerial {
    // `from` fills these three members by position, so their order matters: all have the same
    // type, and a swap would still compile.
    std::optional<std::string> name;
    std::optional<std::string> defaultLabel;
    std::optional<std::string> value;

    static CompleteFieldSerial from(const CompleteField& field);
    std::shared_ptr<CompleteField> toCompleteField() const;

    static constexpr auto jsonSpec() {
        using R = CompleteFieldSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.completefield.CompleteField",
                               json::key<&R::name>("name"), json::key<&R::defaultLabel>("defaultLabel"),
                               json::key<&R::value>("value"));
    }
};

}  // namespace tazu::core
