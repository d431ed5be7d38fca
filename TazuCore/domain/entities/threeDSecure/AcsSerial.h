#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/Acs.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of Acs: its field names as keys, every one optional; part of the payment's
// own JSON text.
struct AcsSerial {
    std::optional<std::string> paReq;
    std::optional<std::string> acsUrl;
    std::optional<std::string> md;
    std::optional<std::string> termUrl;

    static AcsSerial from(const Acs& acs);
    std::shared_ptr<const Acs> toAcs() const;

    static constexpr auto jsonSpec() {
        using R = AcsSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.Acs",
                               json::key<&R::paReq>("paReq"), json::key<&R::acsUrl>("acsUrl"),
                               json::key<&R::md>("md"), json::key<&R::termUrl>("termUrl"));
    }
};

}  // namespace tazu::core
