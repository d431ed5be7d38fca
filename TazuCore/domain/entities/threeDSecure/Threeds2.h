#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "TazuCore/domain/entities/threeDSecure/Threeds2Iframe.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Redirect.h"

namespace tazu::core {

// The 3-D Secure 2 data of a payment: a part without the customer and a challenge.
class Threeds2 {
public:
    explicit Threeds2(std::shared_ptr<const Threeds2Iframe> iframe = nullptr,
                      std::optional<Threeds2Redirect> redirect = std::nullopt);

    const std::shared_ptr<const Threeds2Iframe> iframe;
    const std::optional<Threeds2Redirect> redirect;
};

}  // namespace tazu::core
