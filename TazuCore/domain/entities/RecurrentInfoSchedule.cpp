/*
 * Stores the date text and the amount exactly as given, checking neither.
 */
#include "TazuCore/domain/entities/RecurrentInfoSchedule.h"

#include <utility>

namespace tazu::core {

RecurrentInfoSchedule::RecurrentInfoSchedule(std::optional<std::string> date, std::optional<std::int64_t> amount)
    : date(std::move(date)), amount(amount) {}

}  // namespace tazu::core
