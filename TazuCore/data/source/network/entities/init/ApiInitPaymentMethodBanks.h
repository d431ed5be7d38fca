/*
 * Describes a bank entry of a payment method as four optional values, so that the entry can be
 * read even when some are missing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// A bank behind a payment method; read and then dropped.
struct ApiInitPaymentMethodBanks {
    std::optional<std::int32_t> id;
    std::optional<std::string> name;
    std::optional<std::string> logo;
    // Its key has one name, so it is "nativeName" on the wire too, not the snake case used for
    // keys such as "card_holder".
    std::optional<std::string> nativeName;

    static constexpr auto jsonSpec() {
        using R = ApiInitPaymentMethodBanks;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.init.ApiInitPaymentMethodBanks",
                               json::key<&R::id>("id"), json::key<&R::name>("name"), json::key<&R::logo>("logo"),
                               json::key<&R::nativeName>("nativeName"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitPaymentMethodBanks)
};

}  // namespace tazu::core
