#pragma once

#include <optional>
#include <string>
#include <utility>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// The 3-D Secure 2 part that runs without the customer: `params` are posted as a form to `url`.
class Threeds2Iframe {
public:
    using Params = OrderedMap<std::string, std::string>;

    explicit Threeds2Iframe(std::string url, std::optional<Params> params = Params{});

    const std::string url;
    // The form fields in the order received.
    const std::optional<Params> params;
};

}  // namespace tazu::core
