#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/threeDSecure/AcsPage.h"
#include "TazuCore/domain/entities/threeDSecure/AcsSerial.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of AcsPage: keys "content", "errorMessage", "acs" and "returnUrl", every one
// optional; the failure object is never written or read. An absent "returnUrl" reads as the
// "termUrl" of the page's "acs", and a writer that leaves defaults out leaves it out when it
// equals that "termUrl".
struct AcsPageSerial {
    std::optional<std::string> content;
    std::optional<std::string> errorMessage;
    std::optional<AcsSerial> acs;
    std::optional<std::string> returnUrl;

    static AcsPageSerial from(const AcsPage& page);
    // A page read has no failure object.
    std::shared_ptr<const AcsPage> toAcsPage() const;

    void jsonAfterRead(const json::KeysSeen& seen);
    bool jsonIsDefault(std::string_view key) const;

    static constexpr auto jsonSpec() {
        using R = AcsPageSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.AcsPage",
                               json::key<&R::content>("content"), json::key<&R::errorMessage>("errorMessage"),
                               json::key<&R::acs>("acs"), json::key<&R::returnUrl>("returnUrl"));
    }

private:
    std::optional<std::string> termUrl() const { return acs ? acs->termUrl : std::nullopt; }
};

}  // namespace tazu::core
