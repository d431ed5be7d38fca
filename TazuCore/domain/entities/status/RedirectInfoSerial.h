#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/status/RedirectInfo.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of RedirectInfo: "url" before "method"; required keys of values that may be
// absent, so an absent key reads as absent.
struct RedirectInfoSerial {
    std::optional<std::string> url;
    std::optional<std::string> method;

    static RedirectInfoSerial from(const RedirectInfo& redirectInfo);
    std::shared_ptr<const RedirectInfo> toRedirectInfo() const;

    static constexpr auto jsonSpec() {
        using R = RedirectInfoSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.status.RedirectInfo",
                               json::key<&R::url>("url").required(), json::key<&R::method>("method").required());
    }
};

}  // namespace tazu::core
