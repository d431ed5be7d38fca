#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "zelvoSDK/Export.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "zelvoSDK/records/DecodingError.h"
#include "zelvoSDK/records/PaymentError.h"
#include "zelvoSDK/records/RecurrentInfoSchedule.h"
#include "zelvoSDK/records/RecurrentPeriod.h"
#include "zelvoSDK/records/RecurrentType.h"
#include "zelvoSDK/records/Result.h"

namespace zelvoSDK {

// The recurring-payment registration that goes with a payment. Texts are stored unchecked.
// PaymentOptions holds it shared, so later changes reach the running flow.
class ZELVO_EXPORT RecurrentInfo {
public:
    using Schedule = std::vector<RecurrentInfoSchedule>;

    // Every value exactly as given.
    explicit RecurrentInfo(bool register_, std::optional<RecurrentType> type = std::nullopt,
                           std::optional<std::string> expiryDay = std::nullopt,
                           std::optional<std::string> expiryMonth = std::nullopt,
                           std::optional<std::string> expiryYear = std::nullopt,
                           std::optional<RecurrentPeriod> period = std::nullopt,
                           std::optional<std::int64_t> interval = std::nullopt,
                           std::optional<std::string> time = std::nullopt,
                           std::optional<std::string> startDate = std::nullopt,
                           std::optional<std::string> scheduledPaymentID = std::nullopt,
                           std::optional<std::int64_t> amount = std::nullopt,
                           std::optional<Schedule> schedule = std::nullopt);

    // Registration with this type and nothing else.
    explicit RecurrentInfo(RecurrentType type);

    // The full registration. An empty `time` becomes the local time of `now` ("HH:mm:ss") and an
    // empty `startDate` its local date ("dd-MM-yyyy"); any other text is kept. Amount and
    // schedule start absent.
    RecurrentInfo(RecurrentType type, bool register_, std::string expiryDay, std::string expiryMonth,
                  std::string expiryYear, RecurrentPeriod period, std::int64_t interval, std::string time,
                  std::string startDate, std::string scheduledPaymentID,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // "register" is reserved in C++.
    bool register_() const { return isRegister_; }
    const std::optional<RecurrentType>& type() const { return type_; }
    const std::optional<std::string>& expiryDay() const { return expiryDay_; }
    const std::optional<std::string>& expiryMonth() const { return expiryMonth_; }
    const std::optional<std::string>& expiryYear() const { return expiryYear_; }
    const std::optional<RecurrentPeriod>& period() const { return period_; }
    const std::optional<std::int64_t>& interval() const { return interval_; }
    const std::optional<std::string>& time() const { return time_; }
    const std::optional<std::string>& startDate() const { return startDate_; }
    const std::optional<std::string>& scheduledPaymentID() const { return scheduledPaymentID_; }
    const std::optional<std::int64_t>& amount() const { return amount_; }
    const std::optional<Schedule>& schedule() const { return schedule_; }

    void setInterval(std::optional<std::int64_t> interval) { interval_ = interval; }
    void setAmount(std::optional<std::int64_t> amount) { amount_ = amount; }
    void setSchedule(std::optional<Schedule> schedule) { schedule_ = std::move(schedule); }

    // "register" always; "type", "expiry_day", "expiry_month", "expiry_year", "period",
    // "interval", "time", "start_date", "scheduled_payment_id", "amount" when they hold a value,
    // in this order. The period is keyed by its case: {"Month": {}}. The schedule is never written.
    nlohmann::ordered_json toJson() const;
    // The same keys; "register" is required. The schedule is left absent.
    static Result<RecurrentInfo, DecodingError> fromJson(const nlohmann::ordered_json& json);
    static Result<RecurrentInfo, DecodingError> fromJsonText(std::string_view text);

    bool operator==(const RecurrentInfo&) const = default;

private:
    bool isRegister_;
    std::optional<RecurrentType> type_;
    std::optional<std::string> expiryDay_;
    std::optional<std::string> expiryMonth_;
    std::optional<std::string> expiryYear_;
    std::optional<RecurrentPeriod> period_;
    std::optional<std::int64_t> interval_;
    std::optional<std::string> time_;
    std::optional<std::string> startDate_;
    std::optional<std::string> scheduledPaymentID_;
    std::optional<std::int64_t> amount_;
    std::optional<Schedule> schedule_;
};

// The core's record in the core's argument order: type and period as their one-letter texts,
// texts unchanged (no defaults applied), an empty schedule kept apart from an absent one. The
// core holds the interval in 32 bits: an interval outside that range is refused with
// illegalArguments naming "recurrentInfo.interval".
Result<std::shared_ptr<const tazu::core::RecurrentInfo>, PaymentError> makeCoreRecurrentInfo(
    const RecurrentInfo& info);

}  // namespace zelvoSDK
