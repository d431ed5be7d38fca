#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// The 3-D Secure 2 challenge: `params` are posted as a form to `url`. `returnUrl` is the
// payment's ACS return URL as the provider's payment record gives it; a challenge page takes
// its return URL from the status request instead.
class Threeds2Redirect {
public:
    using Params = OrderedMap<std::string, std::string>;

    explicit Threeds2Redirect(std::string url, std::optional<Params> params = Params{},
                              std::optional<std::string> returnUrl = std::nullopt);

    std::string url;
    std::optional<Params> params;
    std::optional<std::string> returnUrl;

    // `params` compare as maps: the same pairs in another order are equal.
    bool operator==(const Threeds2Redirect& other) const;
    std::int32_t hashCode() const;
    std::string toString() const;
};

}  // namespace tazu::core
