#include "TazuCore/mappers/recurrent/ApiRecurrentInfoMapper.h"

#include <utility>
#include <vector>

namespace tazu::core {

ApiRecurrentInfo ApiRecurrentInfoMapper::transform(const RecurrentInfo& info) const {
    std::optional<std::vector<ApiRecurrentInfoSchedule>> schedule;
    if (info.schedule) {
        // An empty schedule stays an empty list; a null entry carries no payment and is skipped.
        schedule.emplace();
        schedule->reserve(info.schedule->size());
        for (const auto& item : *info.schedule) {
            if (item) schedule->emplace_back(item->date, item->amount);
        }
    }
    return ApiRecurrentInfo(info.register_, info.type, info.expiryDay, info.expiryMonth, info.expiryYear, info.period,
                            info.interval, info.time, info.startDate, info.scheduledPaymentID, info.amount,
                            std::move(schedule));
}

}  // namespace tazu::core
