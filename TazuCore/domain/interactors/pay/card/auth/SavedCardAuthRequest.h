#pragma once

#include "TazuCore/domain/interactors/pay/card/SavedCardPayRequest.h"

namespace tazu::core {

// An authorisation with a saved card ("/card/auth-saved").
class SavedCardAuthRequest final : public SavedCardPayRequest {
public:
    SavedCardAuthRequest(std::string cvv, std::int64_t accountId);

    std::string toString() const override;
};

}  // namespace tazu::core
