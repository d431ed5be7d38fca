#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/status/ConsentData.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of ConsentData: "name", "message", "list". The keys are marked required, but
// the values may be absent, so an absent key reads as absent.
struct ConsentDataSerial {
    std::optional<std::string> name;
    std::optional<std::string> message;
    std::optional<std::vector<std::string>> list;

    static ConsentDataSerial from(const ConsentData& consentData);
    std::shared_ptr<const ConsentData> toConsentData() const;

    static constexpr auto jsonSpec() {
        using R = ConsentDataSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.status.ConsentData",
                               json::key<&R::name>("name").required(), json::key<&R::message>("message").required(),
                               json::key<&R::list>("list").required());
    }
};

}  // namespace tazu::core
