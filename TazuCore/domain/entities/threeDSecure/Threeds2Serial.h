/*
 * Plain structs that stand between the domain records and their JSON text. A static from() copies
 * a domain object into its struct, the matching to...() method builds a new domain object out of
 * it, and jsonSpec() ties each member to its key. Threeds2Serial nests the other two structs, so a
 * change to one of them also changes what the whole record holds.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/Threeds2.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Iframe.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Redirect.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Serial forms of the 3-D Secure 2 records: their field names as keys. "url" must come;
// "params" left out reads as the empty map, and an empty map is written as {}.

struct Threeds2IframeSerial {
    using Params = OrderedMap<std::string, std::string>;

    std::string url;
    // The initializer is what a record without "params" keeps. An empty optional is still possible
    // and differs from the empty map; from() carries over whichever of the two the domain object
    // has.
    std::optional<Params> params = Params{};

    static Threeds2IframeSerial from(const Threeds2Iframe& iframe);
    std::shared_ptr<const Threeds2Iframe> toThreeds2Iframe() const;

    static constexpr auto jsonSpec() {
        using R = Threeds2IframeSerial;
        // The record name is a fixed string, not derived from the C++ type, so renaming the struct
        // leaves it as it is.
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.Threeds2Iframe",
                               json::key<&R::url>("url").required(), json::key<&R::params>("params").secret());
    }
};

struct Threeds2RedirectSerial {
    using Params = OrderedMap<std::string, std::string>;

    std::string url;
    std::optional<Params> params = Params{};
    // No initializer, unlike `params`: a record without this key leaves nullopt, which is also the
    // domain constructor's default.
    std::optional<std::string> returnUrl;

    static Threeds2RedirectSerial from(const Threeds2Redirect& redirect);
    Threeds2Redirect toThreeds2Redirect() const;

    static constexpr auto jsonSpec() {
        using R = Threeds2RedirectSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.Threeds2Redirect",
                               json::key<&R::url>("url").required(), json::key<&R::params>("params").secret(),
                               json::key<&R::returnUrl>("returnUrl"));
    }
};

struct Threeds2Serial {
    std::optional<Threeds2IframeSerial> iframe;
    std::optional<Threeds2RedirectSerial> redirect;

    static Threeds2Serial from(const Threeds2& threeds2);
    std::shared_ptr<const Threeds2> toThreeds2() const;

    static constexpr auto jsonSpec() {
        using R = Threeds2Serial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.Threeds2",
                               json::key<&R::iframe>("iframe"), json::key<&R::redirect>("redirect"));
    }
};

}  // namespace tazu::core
