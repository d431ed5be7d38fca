#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/RecurrentInfoSchedule.h"

namespace tazu::core {

// Registration of a recurring payment, given once per flow and kept by the session store.
// Immutable; compared by identity and shared as std::shared_ptr<const RecurrentInfo>.
struct RecurrentInfo {
    using Schedule = std::vector<std::shared_ptr<const RecurrentInfoSchedule>>;

    explicit RecurrentInfo(bool register_ = true, std::optional<std::string> type = std::nullopt,
                           std::optional<std::string> expiryDay = std::nullopt,
                           std::optional<std::string> expiryMonth = std::nullopt,
                           std::optional<std::string> expiryYear = std::nullopt,
                           std::optional<std::string> period = std::nullopt,
                           std::optional<std::int32_t> interval = std::nullopt,
                           std::optional<std::string> time = std::nullopt,
                           std::optional<std::string> startDate = std::nullopt,
                           std::optional<std::string> scheduledPaymentID = std::nullopt,
                           std::optional<std::int64_t> amount = std::nullopt,
                           std::optional<Schedule> schedule = std::nullopt);

    bool register_;  // "register" is reserved in C++
    std::optional<std::string> type;
    std::optional<std::string> expiryDay;
    std::optional<std::string> expiryMonth;
    std::optional<std::string> expiryYear;
    std::optional<std::string> period;
    std::optional<std::int32_t> interval;
    std::optional<std::string> time;
    std::optional<std::string> startDate;
    std::optional<std::string> scheduledPaymentID;
    std::optional<std::int64_t> amount;  // minor units
    std::optional<Schedule> schedule;    // an empty schedule is kept apart from an absent one
};

}  // namespace tazu::core
