/*
 * Pairs a plain, assignable copy of the return URL with the JSON description used to read and
 * write it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of AcsReturnUrl: one optional key "returnUrl".
struct AcsReturnUrlSerial {
    std::optional<std::string> returnUrl;

    static AcsReturnUrlSerial from(const AcsReturnUrl& acsReturnUrl);
    std::shared_ptr<const AcsReturnUrl> toAcsReturnUrl() const;

    // The key text is separate from the member name, so renaming the member leaves the JSON
    // unchanged.
    static constexpr auto jsonSpec() {
        using R = AcsReturnUrlSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.AcsReturnUrl",
                               json::key<&R::returnUrl>("returnUrl"));
    }
};

}  // namespace tazu::core
