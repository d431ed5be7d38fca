#pragma once

#include "TazuCore/domain/interactors/pay/card/SavedCardPayRequest.h"

namespace tazu::core {

// A sale with a saved card ("/card/sale-saved").
class SavedCardSaleRequest final : public SavedCardPayRequest {
public:
    SavedCardSaleRequest(std::string cvv, std::int64_t accountId);

    std::string toString() const override;
};

}  // namespace tazu::core
