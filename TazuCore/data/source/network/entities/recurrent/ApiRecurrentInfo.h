/*
 * Describes the recurring part of a pay request as two records, the second of which holds a list
 * of the first as its schedule. Each has a default constructor for an empty record, a constructor
 * that fills every member, and a table that ties members to JSON keys. ApiSaleRequest carries the
 * outer record under "recurring", so a change to a key here changes the body of the pay requests
 * built on it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// One planned payment of a recurring schedule.
struct ApiRecurrentInfoSchedule {
    std::optional<std::string> date;
    std::optional<std::int64_t> amount;

    // Has to be declared, because the constructor with arguments below suppresses the implicit
    // default one.
    ApiRecurrentInfoSchedule() = default;
    ApiRecurrentInfoSchedule(std::optional<std::string> date, std::optional<std::int64_t> amount);

    static constexpr auto jsonSpec() {
        using R = ApiRecurrentInfoSchedule;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.recurrent.ApiRecurrentInfoSchedule",
                               json::key<&R::date>("date"), json::key<&R::amount>("amount"));
    }
    TAZU_JSON_VALUE_RECORD(ApiRecurrentInfoSchedule)
};

// The "recurring" object of a pay request: the registration of a recurring payment, with the
// host's codes carried unchecked.
struct ApiRecurrentInfo {
    // Null, false and true are three distinct values here; a null means that nothing was set, not
    // that registration was declined.
    std::optional<bool> register_;  // "register" is reserved in C++
    std::optional<std::string> type;
    // Day, month and year are texts, so a leading zero is kept: "05" stays "05", where an integer
    // would give 5.
    std::optional<std::string> expiryDay;
    std::optional<std::string> expiryMonth;
    std::optional<std::string> expiryYear;
    std::optional<std::string> period;
    std::optional<std::int32_t> interval;
    std::optional<std::string> time;
    std::optional<std::string> startDate;
    std::optional<std::string> scheduledPaymentID;
    std::optional<std::int64_t> amount;
    // Null means no schedule was given, while an empty vector is a schedule without payments.
    std::optional<std::vector<ApiRecurrentInfoSchedule>> schedule;

    ApiRecurrentInfo() = default;
    // Twelve positional arguments in member order; a new member has to be added here, in the
    // initialiser list of the source file and in the table below.
    ApiRecurrentInfo(std::optional<bool> register_, std::optional<std::string> type,
                     std::optional<std::string> expiryDay, std::optional<std::string> expiryMonth,
                     std::optional<std::string> expiryYear, std::optional<std::string> period,
                     std::optional<std::int32_t> interval, std::optional<std::string> time,
                     std::optional<std::string> startDate, std::optional<std::string> scheduledPaymentID,
                     std::optional<std::int64_t> amount, std::optional<std::vector<ApiRecurrentInfoSchedule>> schedule);

    static constexpr auto jsonSpec() {
        using R = ApiRecurrentInfo;
        // The first entry gives the key as "register", so the trailing underscore of the member
        // stays out of the JSON.
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.recurrent.ApiRecurrentInfo",
                               json::key<&R::register_>("register"), json::key<&R::type>("type"),
                               json::key<&R::expiryDay>("expiryDay", "expiry_day"),
                               json::key<&R::expiryMonth>("expiryMonth", "expiry_month"),
                               json::key<&R::expiryYear>("expiryYear", "expiry_year"), json::key<&R::period>("period"),
                               json::key<&R::interval>("interval"), json::key<&R::time>("time"),
                               json::key<&R::startDate>("startDate", "start_date"),
                               json::key<&R::scheduledPaymentID>("scheduledPaymentID", "scheduled_payment_id"),
                               json::key<&R::amount>("amount"), json::key<&R::schedule>("schedule"));
    }
    TAZU_JSON_VALUE_RECORD(ApiRecurrentInfo)
};

}  // namespace tazu::core
