#pragma once

#include <cstdint>
#include <string>

#include "TazuCore/base/Request.h"

namespace tazu::core {

// Deletes one of the customer's saved cards.
class CardRemoveRequest final : public Request {
public:
    explicit CardRemoveRequest(std::int64_t id);

    // True for a positive id.
    bool validate() const override;
    std::string toString() const;

    // The saved card's id, as "/init" listed it.
    const std::int64_t id;
};

}  // namespace tazu::core
