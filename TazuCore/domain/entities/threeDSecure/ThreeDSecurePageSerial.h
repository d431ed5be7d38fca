#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageType.h"
#include "TazuCore/utils/json/JsonCodec.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of ThreeDSecurePage: keys "content", "loadUrl", "returnUrl" and "type" (the
// entry name, "THREE_DS_1" when absent), every one optional. A writer that leaves defaults out
// leaves out absent texts and the type THREE_DS_1. No answer of the provider carries a page.
struct ThreeDSecurePageSerial {
    std::optional<std::string> content;
    std::optional<std::string> loadUrl;
    std::optional<std::string> returnUrl;
    ThreeDSecurePageType type = ThreeDSecurePageType::ThreeDs1;

    static ThreeDSecurePageSerial from(const ThreeDSecurePage& page);
    std::shared_ptr<const ThreeDSecurePage> toThreeDSecurePage() const;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecurePageSerial;
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecurePage", json::key<&R::content>("content"),
            json::key<&R::loadUrl>("loadUrl"), json::key<&R::returnUrl>("returnUrl"),
            json::key<&R::type>("type").codec<json::EnumByName<kAllThreeDSecurePageType>>());
    }
};

}  // namespace tazu::core
