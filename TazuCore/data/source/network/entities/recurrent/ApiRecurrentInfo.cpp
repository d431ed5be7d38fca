/*
 * Defines the filling constructors of the recurring-payment records, which take their arguments by
 * value and move the texts and the schedule into place.
 */
#include "TazuCore/data/source/network/entities/recurrent/ApiRecurrentInfo.h"

#include <utility>

namespace tazu::core {

// The amount is copied, as an optional integer gains nothing from a move.
ApiRecurrentInfoSchedule::ApiRecurrentInfoSchedule(std::optional<std::string> date, std::optional<std::int64_t> amount)
    : date(std::move(date)), amount(amount) {}

// Arguments go in member order and nothing is validated. Neighbours such as expiryDay, expiryMonth
// and expiryYear share one type, so the compiler does not notice a swap.
ApiRecurrentInfo::ApiRecurrentInfo(std::optional<bool> register_, std::optional<std::string> type,
                                   std::optional<std::string> expiryDay, std::optional<std::string> expiryMonth,
                                   std::optional<std::string> expiryYear, std::optional<std::string> period,
                                   std::optional<std::int32_t> interval, std::optional<std::string> time,
                                   std::optional<std::string> startDate, std::optional<std::string> scheduledPaymentID,
                                   std::optional<std::int64_t> amount,
                                   std::optional<std::vector<ApiRecurrentInfoSchedule>> schedule)
    : register_(register_),
      type(std::move(type)),
      expiryDay(std::move(expiryDay)),
      expiryMonth(std::move(expiryMonth)),
      expiryYear(std::move(expiryYear)),
      period(std::move(period)),
      interval(interval),
      time(std::move(time)),
      startDate(std::move(startDate)),
      scheduledPaymentID(std::move(scheduledPaymentID)),
      amount(amount),
      schedule(std::move(schedule)) {}

}  // namespace tazu::core
