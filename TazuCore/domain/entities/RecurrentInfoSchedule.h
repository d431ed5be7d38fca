#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tazu::core {

// One dated payment of a recurring schedule. Immutable; compared by identity and shared as
// std::shared_ptr<const RecurrentInfoSchedule>.
struct RecurrentInfoSchedule {
    explicit RecurrentInfoSchedule(std::optional<std::string> date = std::nullopt,
                                   std::optional<std::int64_t> amount = std::nullopt);

    std::optional<std::string> date;
    std::optional<std::int64_t> amount;  // minor units
};

}  // namespace tazu::core
