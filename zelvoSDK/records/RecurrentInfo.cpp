/*
 * Builds recurring-payment records, reads and writes their JSON form, and converts them to the
 * core's record. The constructors all end in the one that stores every value as given; the full
 * registration then fills an empty time or start date from the clock. Decoding goes through the
 * storing constructor, so no clock default is applied there. The period has two spellings: its
 * case name in JSON and its letter in the core's record. The schedule reaches the core but not the
 * JSON, so a JSON round trip loses it.
 */
#include "zelvoSDK/records/RecurrentInfo.h"

#include <utility>

#include "zelvoSDK/records/CoreInt32.h"
#include "zelvoSDK/records/JsonRecordCoding.h"
#include "zelvoSDK/records/RawValue.h"
#include "zelvoSDK/records/WireDateTime.h"

namespace zelvoSDK {

using jsonCoding::Json;
using jsonCoding::ObjectReader;

RecurrentInfo::RecurrentInfo(bool register_, std::optional<RecurrentType> type, std::optional<std::string> expiryDay,
                             std::optional<std::string> expiryMonth, std::optional<std::string> expiryYear,
                             std::optional<RecurrentPeriod> period, std::optional<std::int64_t> interval,
                             std::optional<std::string> time, std::optional<std::string> startDate,
                             std::optional<std::string> scheduledPaymentID, std::optional<std::int64_t> amount,
                             std::optional<Schedule> schedule)
    : isRegister_(register_),
      type_(type),
      expiryDay_(std::move(expiryDay)),
      expiryMonth_(std::move(expiryMonth)),
      expiryYear_(std::move(expiryYear)),
      period_(period),
      interval_(interval),
      time_(std::move(time)),
      startDate_(std::move(startDate)),
      scheduledPaymentID_(std::move(scheduledPaymentID)),
      amount_(amount),
      schedule_(std::move(schedule)) {}

// Delegates with register set to true; the other values take their nullopt defaults.
RecurrentInfo::RecurrentInfo(RecurrentType type) : RecurrentInfo(true, type) {}

RecurrentInfo::RecurrentInfo(RecurrentType type, bool register_, std::string expiryDay, std::string expiryMonth,
                             std::string expiryYear, RecurrentPeriod period, std::int64_t interval, std::string time,
                             std::string startDate, std::string scheduledPaymentID,
                             std::chrono::system_clock::time_point now)
    : RecurrentInfo(register_, type, std::move(expiryDay), std::move(expiryMonth), std::move(expiryYear), period,
                    interval, std::move(time), std::move(startDate), std::move(scheduledPaymentID)) {
    // Only the empty text asks for the default; blanks are a value like any other.
    if (time_->empty() || startDate_->empty()) {
        // One conversion of now serves both fields, so a filled time and date belong to the same
        // instant, even around midnight. Dereferencing both optionals is valid because the
        // delegated constructor was given plain strings, empty or not.
        const WireDateTime current = WireDateTime::at(now);
        if (time_->empty()) time_ = current.time;
        if (startDate_->empty()) startDate_ = current.date;
    }
}

Json RecurrentInfo::toJson() const {
    Json json = Json::object();
    json["register"] = isRegister_;
    // The type is written as its letter, for example "type": "R", unlike the period below.
    if (type_) json["type"] = std::string(rawValue(*type_));
    jsonCoding::putIfPresent(json, "expiry_day", expiryDay_);
    jsonCoding::putIfPresent(json, "expiry_month", expiryMonth_);
    jsonCoding::putIfPresent(json, "expiry_year", expiryYear_);
    if (period_) {
        Json period = Json::object();
        // caseName is used here, not rawValue: Month gives {"Month": {}}, the shape readPeriod
        // looks for, while "M" is kept for the core.
        period[std::string(caseName(*period_))] = Json::object();
        json["period"] = std::move(period);
    }
    jsonCoding::putIfPresent(json, "interval", interval_);
    jsonCoding::putIfPresent(json, "time", time_);
    jsonCoding::putIfPresent(json, "start_date", startDate_);
    jsonCoding::putIfPresent(json, "scheduled_payment_id", scheduledPaymentID_);
    jsonCoding::putIfPresent(json, "amount", amount_);
    return json;
}

namespace {

std::optional<RecurrentType> readType(const ObjectReader& in) {
    const Json* value = in.present("type");
    if (value == nullptr) return std::nullopt;
    // The string check has to come first, because get_ref throws nlohmann's own type error on any
    // other kind of value.
    if (!value->is_string()) ObjectReader::failTypeMismatch("type", "a string", *value);
    const auto& text = value->get_ref<const std::string&>();
    // The match is exact and case-sensitive: "R" is found, while "r" and the empty text are
    // reported as corrupted data.
    auto type = fromRaw<RecurrentType>(text);
    if (!type) {
        ObjectReader::fail(DecodingError::Kind::DataCorrupted, "type",
                           "Cannot make a RecurrentType from \"" + text + "\"");
    }
    return type;
}

// The period is an object with exactly one member named after its case; the member's value must
// be an object, whose contents say nothing.
std::optional<RecurrentPeriod> readPeriod(const ObjectReader& in) {
    const Json* value = in.present("period");
    if (value == nullptr) return std::nullopt;
    if (!value->is_object()) ObjectReader::failTypeMismatch("period", "an object", *value);
    std::optional<RecurrentPeriod> period;
    // Counts known case names only; other members are not counted. {"Month": {}} gives 1, {"Day":
    // {}, "Month": {}} gives 2 and {} gives 0, and the last two are refused.
    int recognised = 0;
    for (RecurrentPeriod candidate : kAllRecurrentPeriod) {
        if (value->contains(std::string(caseName(candidate)))) {
            period = candidate;
            ++recognised;
        }
    }
    if (recognised != 1) {
        ObjectReader::fail(DecodingError::Kind::TypeMismatch, "period",
                           "Invalid number of keys found, expected one.");
    }
    // The count of one guarantees that period holds a value here and that the member exists, so
    // neither the dereference nor at() can fail. This relies on fail not returning.
    const Json& caseValue = value->at(std::string(caseName(*period)));
    if (!caseValue.is_object()) ObjectReader::failTypeMismatch("period", "an object", caseValue);
    return period;
}

}  // namespace

Result<RecurrentInfo, DecodingError> RecurrentInfo::fromJson(const Json& json) {
    return jsonCoding::decodeObject<RecurrentInfo>(json, [](const ObjectReader& in) {
        // Read in key order, so that the first bad member is the one reported.
        auto register_ = in.requiredBool("register");
        auto type = readType(in);
        auto expiryDay = in.optionalText("expiry_day");
        auto expiryMonth = in.optionalText("expiry_month");
        auto expiryYear = in.optionalText("expiry_year");
        auto period = readPeriod(in);
        auto interval = in.optionalInt64("interval");
        auto time = in.optionalText("time");
        auto startDate = in.optionalText("start_date");
        auto scheduledPaymentID = in.optionalText("scheduled_payment_id");
        auto amount = in.optionalInt64("amount");
        // The schedule argument is omitted and stays nullopt. As the first argument is the bool,
        // this picks the storing constructor, so an empty "time" in the JSON stays empty.
        return RecurrentInfo(register_, type, std::move(expiryDay), std::move(expiryMonth), std::move(expiryYear),
                             period, interval, std::move(time), std::move(startDate), std::move(scheduledPaymentID),
                             amount);
    });
}

Result<RecurrentInfo, DecodingError> RecurrentInfo::fromJsonText(std::string_view text) {
    return jsonCoding::decodeText<RecurrentInfo>(text);
}

Result<std::shared_ptr<const tazu::core::RecurrentInfo>, PaymentError> makeCoreRecurrentInfo(
    const RecurrentInfo& info) {
    // Checked before anything is built, so a refused interval returns early with no core record
    // made. For example, 3000000000 is above the 32-bit maximum of 2147483647 and gives the error.
    auto interval = coreInt32(info.interval(), "recurrentInfo.interval");
    if (!interval) return std::move(interval).error();

    std::optional<tazu::core::RecurrentInfo::Schedule> schedule;
    if (info.schedule()) {
        // Creates the list before the loop, so a schedule with no items reaches the core as an
        // empty list and not as nullopt.
        schedule.emplace();
        for (const RecurrentInfoSchedule& item : *info.schedule()) {
            schedule->push_back(std::make_shared<const tazu::core::RecurrentInfoSchedule>(item.date(), item.amount()));
        }
    }
    // One generic helper serves both type and period, with overloading choosing the matching
    // rawValue: Month becomes "M", and an absent value stays absent. The letter is copied into a
    // string of its own.
    auto text = [](auto value) -> std::optional<std::string> {
        if (!value) return std::nullopt;
        return std::string(rawValue(*value));
    };
    // Arguments go by position, and the three expiry texts share one type, so a swap among them
    // would compile unnoticed.
    return std::shared_ptr<const tazu::core::RecurrentInfo>(std::make_shared<const tazu::core::RecurrentInfo>(
        info.register_(), text(info.type()), info.expiryDay(), info.expiryMonth(), info.expiryYear(),
        text(info.period()), interval.value(), info.time(), info.startDate(), info.scheduledPaymentID(),
        info.amount(), std::move(schedule)));
}

}  // namespace zelvoSDK
