/*
 * Checks how recurring payment data is turned into its request object, by comparing the written
 * JSON with an exact string for each row. Unset values must leave no key, while false, empty texts
 * and an empty schedule are sent.
 */
#include "TazuCore/mappers/recurrent/ApiRecurrentInfoMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

// Either value may be unset, and the mapper then leaves that key out of the schedule entry.
std::shared_ptr<const RecurrentInfoSchedule> item(std::optional<std::string> date, std::optional<std::int64_t> amount) {
    return std::make_shared<const RecurrentInfoSchedule>(std::move(date), amount);
}

TEST(ApiRecurrentInfoMapperTest, RecurringObjectAsWritten) {
    struct Row {
        std::string what;
        RecurrentInfo info;
        std::string object;
    };
    // The schedule is the twelfth constructor argument, hence the ten unset values after the flag
    // in two of the rows. The amount 5000000000 doesn't fit in 32 bits, so it would expose a
    // narrowing on the way. A null schedule entry is skipped and not written as null: three
    // entries go in and two come out.
    const std::vector<Row> rows = {
        {"register false and nothing else", RecurrentInfo(false), R"({"register":false})"},
        {"every value, in key order",
         RecurrentInfo(true, "R", "01", "12", "2030", "M", 2, "10:00:00", "01-02-2025", "S-9", 5000000000,
                       RecurrentInfo::Schedule{item("01-03-2025", 100), item("01-04-2025", 200)}),
         R"({"register":true,"type":"R","expiry_day":"01","expiry_month":"12","expiry_year":"2030","period":"M",)"
         R"("interval":2,"time":"10:00:00","start_date":"01-02-2025","scheduled_payment_id":"S-9",)"
         R"("amount":5000000000,"schedule":[{"date":"01-03-2025","amount":100},{"date":"01-04-2025","amount":200}]})"},
        {"an empty schedule is sent as an empty list",
         RecurrentInfo(true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, RecurrentInfo::Schedule{}),
         R"({"register":true,"schedule":[]})"},
        {"schedule items keep their absent values out",
         RecurrentInfo(true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       RecurrentInfo::Schedule{item(std::nullopt, 1), nullptr, item("d", std::nullopt)}),
         R"({"register":true,"schedule":[{"amount":1},{"date":"d"}]})"},
        {"empty texts are sent", RecurrentInfo(true, "", ""), R"({"register":true,"type":"","expiry_day":""})"},
    };
    const ApiRecurrentInfoMapper mapper;
    // Text comparison makes the key order part of the check, and the row's name tells which case
    // failed.
    for (const auto& row : rows) EXPECT_EQ(written(mapper.transform(row.info)), row.object) << row.what;
}

}  // namespace
}  // namespace tazu::core
