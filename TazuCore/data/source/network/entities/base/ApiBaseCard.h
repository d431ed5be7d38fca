#pragma once

#include <optional>
#include <string>
#include <utility>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Base of every card payload. Each payload takes "cvv" as its first constructor property, so it
// counts in the payload's equality and hash; its text form never shows it.
struct ApiBaseCard {
    std::optional<std::string> cvv;

    static constexpr auto jsonSpec() {
        using R = ApiBaseCard;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.card.ApiBaseCard",
                               json::key<&R::cvv>("cvv").secret().abstractProperty());
    }

protected:
    // Only concrete card payloads exist.
    ApiBaseCard() = default;
    explicit ApiBaseCard(std::optional<std::string> cvv) : cvv(std::move(cvv)) {}
};

}  // namespace tazu::core
