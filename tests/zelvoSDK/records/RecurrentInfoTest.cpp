/*
 * Covers the recurring payment record: its constructors, its JSON form and its conversion to the
 * core record. Construction can fill in an empty time and start date from the clock, so those
 * tests pass a fixed instant. The JSON form leaves out the schedule, while the core conversion
 * carries it. Decoding and conversion both return a value or an error, and the conversion refuses
 * an interval that does not fit the 32-bit core field.
 */
#include "zelvoSDK/records/RecurrentInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zelvoSDK {
namespace {

using Json = nlohmann::ordered_json;
using Kind = DecodingError::Kind;

// Fills each field with a distinct value so that swapped ones are noticed. Amount and schedule are
// not constructor arguments and have to be set afterwards.
RecurrentInfo fullRecord() {
    RecurrentInfo info(RecurrentType::U, false, "01", "02", "2030", RecurrentPeriod::Month, 3, "10:11:12", "05-06-2027",
                       "sched-1");
    info.setAmount(1500);
    info.setSchedule(RecurrentInfo::Schedule{{"01-07-2027", 100}, {"01-08-2027", 200}, {"01-09-2027", 300}});
    return info;
}

TEST(RecurrentInfo, ShortInitialiserRegistersTheTypeOnly) {
    const RecurrentInfo info(RecurrentType::C);
    EXPECT_TRUE(info.register_());
    EXPECT_EQ(info.type(), RecurrentType::C);
    EXPECT_EQ(info, RecurrentInfo(true, RecurrentType::C));
    EXPECT_EQ(info.toJson().dump(), R"({"register":true,"type":"C"})");
}

TEST(RecurrentInfo, FullInitialiserKeepsGivenTextsAndStartsWithoutAmountOrSchedule) {
    // Blanks are not the same as empty: a time of one space is kept, while an empty time would be
    // replaced by the current one. The empty expiry texts and the interval of 0 are kept as given.
    const RecurrentInfo info(RecurrentType::R, true, "", "", "", RecurrentPeriod::Day, 0, " ", "  ", "");
    EXPECT_EQ(info.time(), " ");
    EXPECT_EQ(info.startDate(), "  ");
    EXPECT_EQ(info.expiryDay(), "");
    EXPECT_EQ(info.scheduledPaymentID(), "");
    EXPECT_EQ(info.interval(), 0);
    EXPECT_EQ(info.period(), RecurrentPeriod::Day);
    EXPECT_EQ(info.amount(), std::nullopt);
    EXPECT_EQ(info.schedule(), std::nullopt);
}

TEST(RecurrentInfo, EmptyTimeAndStartDateBecomeTheLocalTimeAndDateOfOneInstant) {
    // 2026-03-04 05:06:07 UTC; the texts follow the device's zone, so read the expected ones from
    // the C library for the same instant.
    const auto instant = std::chrono::system_clock::from_time_t(1772600767);
    const std::time_t seconds = 1772600767;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Sixteen bytes are enough for both texts: the time takes 8 characters and the date 10, each
    // plus the terminator.
    char time[16];
    char date[16];
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    std::strftime(date, sizeof date, "%d-%m-%Y", &local);

    // The instant is handed in as the last argument, so the expected texts cannot drift from the
    // record's when a second or a day passes during the test.
    const RecurrentInfo info(RecurrentType::R, true, "", "", "", RecurrentPeriod::Week, 1, "", "", "", instant);
    EXPECT_EQ(info.time(), std::string(time));
    EXPECT_EQ(info.startDate(), std::string(date));

    // Each text is filled in on its own: the given time stays, and just the empty date comes from
    // the instant.
    const RecurrentInfo onlyDate(RecurrentType::R, true, "", "", "", RecurrentPeriod::Week, 1, "09:00:00", "", "",
                                 instant);
    EXPECT_EQ(onlyDate.time(), "09:00:00");
    EXPECT_EQ(onlyDate.startDate(), std::string(date));
}

TEST(RecurrentInfo, EncodesInKeyOrderWithTheCaseKeyedPeriodAndNoSchedule) {
    const Json json = fullRecord().toJson();
    // The period is written as an object whose single key is the case name, as in {"Month":{}},
    // not as a plain text.
    EXPECT_EQ(json.dump(),
              R"({"register":false,"type":"U","expiry_day":"01","expiry_month":"02","expiry_year":"2030",)"
              R"("period":{"Month":{}},"interval":3,"time":"10:11:12","start_date":"05-06-2027",)"
              R"("scheduled_payment_id":"sched-1","amount":1500})");

    const auto decoded = RecurrentInfo::fromJson(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().schedule(), std::nullopt);
    RecurrentInfo withoutSchedule = fullRecord();
    // The encoded form has no schedule, so the original can equal the decoded record once its own
    // schedule is cleared.
    withoutSchedule.setSchedule(std::nullopt);
    EXPECT_EQ(decoded.value(), withoutSchedule);

    for (RecurrentPeriod period : kAllRecurrentPeriod) {
        const RecurrentInfo info(false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, period);
        const auto again = RecurrentInfo::fromJson(info.toJson());
        ASSERT_TRUE(again);
        EXPECT_EQ(again.value().period(), period);
        // The key is taken from the case name table, so a period added there is covered without
        // editing this test.
        EXPECT_EQ(info.toJson()["period"], Json::object({{std::string(caseName(period)), Json::object()}}));
    }
}

TEST(RecurrentInfo, DecodesWhatTheFormAllows) {
    const auto minimal = RecurrentInfo::fromJsonText(R"({"register": false})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal.value(), RecurrentInfo(false));

    // In the period object just "Year" is a known name; "year" and "x" are skipped, as is the
    // content under "Year". "Amount" differs in case from the real key, so its text value does no
    // harm.
    const auto lenient = RecurrentInfo::fromJsonText(
        R"({"register": true, "type": null, "period": {"Year": {"ignored": 1}, "year": 5, "x": []}, "Amount": "1"})");
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient.value().type(), std::nullopt);
    EXPECT_EQ(lenient.value().period(), RecurrentPeriod::Year);
    EXPECT_EQ(lenient.value().amount(), std::nullopt);
}

// The key names the member at fault and is empty when the text as a whole cannot be used.
struct BadRecurrent {
    std::string text;
    Kind kind;
    std::string key;
};

TEST(RecurrentInfo, RefusesBadInputWithAnErrorValue) {
    // A type text that names no entry, or has the wrong case such as "r", is corrupted data, while
    // a number in its place is a type mismatch. The amount 18446744073709551615 is 2^64 - 1: an
    // integer, but too large for a signed 64-bit field.
    const std::vector<BadRecurrent> cases = {
        {"{}", Kind::KeyNotFound, "register"},
        {R"({"register": null})", Kind::ValueNotFound, "register"},
        {R"({"register": 1})", Kind::TypeMismatch, "register"},
        {R"({"register": "true"})", Kind::TypeMismatch, "register"},
        {R"({"register": true, "type": "X"})", Kind::DataCorrupted, "type"},
        {R"({"register": true, "type": "r"})", Kind::DataCorrupted, "type"},
        {R"({"register": true, "type": 0})", Kind::TypeMismatch, "type"},
        {R"({"register": true, "period": "M"})", Kind::TypeMismatch, "period"},
        {R"({"register": true, "period": {}})", Kind::TypeMismatch, "period"},
        {R"({"register": true, "period": {"Day": {}, "Week": {}}})", Kind::TypeMismatch, "period"},
        {R"({"register": true, "period": {"Month": "M"}})", Kind::TypeMismatch, "period"},
        {R"({"register": true, "interval": "3"})", Kind::TypeMismatch, "interval"},
        {R"({"register": true, "interval": 2.5})", Kind::TypeMismatch, "interval"},
        {R"({"register": true, "amount": 18446744073709551615})", Kind::DataCorrupted, "amount"},
        {R"({"register": true, "start_date": 20270605})", Kind::TypeMismatch, "start_date"},
        {"[true]", Kind::TypeMismatch, ""},
        {"{\"register\": tru}", Kind::DataCorrupted, ""},
    };
    for (const auto& c : cases) {
        const auto decoded = RecurrentInfo::fromJsonText(c.text);
        ASSERT_FALSE(decoded) << c.text;
        EXPECT_EQ(decoded.error().kind, c.kind) << c.text;
        EXPECT_EQ(decoded.error().key, c.key) << c.text;
    }
    // Known period names are what gets counted: two of them are refused here, although one known
    // name beside unknown ones is accepted above.
    const auto twoPeriods =
        RecurrentInfo::fromJsonText(R"({"register": true, "period": {"Day": {}, "Week": {}}})");
    EXPECT_EQ(twoPeriods.error().description, "Invalid number of keys found, expected one.");
}

TEST(RecurrentInfo, CoreRecordTakesTheCoreArgumentOrderAndTextsUnchanged) {
    const auto core = makeCoreRecurrentInfo(fullRecord());
    ASSERT_TRUE(core);
    // This refers to the record owned by the result, so the result has to outlive it.
    const tazu::core::RecurrentInfo& c = *core.value();
    EXPECT_FALSE(c.register_);
    EXPECT_EQ(c.type, "U");
    EXPECT_EQ(c.expiryDay, "01");
    EXPECT_EQ(c.expiryMonth, "02");
    EXPECT_EQ(c.expiryYear, "2030");
    // The core takes the one-letter value, whereas the JSON form uses the case name "Month".
    EXPECT_EQ(c.period, "M");
    EXPECT_EQ(c.interval, 3);
    EXPECT_EQ(c.time, "10:11:12");
    EXPECT_EQ(c.startDate, "05-06-2027");
    EXPECT_EQ(c.scheduledPaymentID, "sched-1");
    EXPECT_EQ(c.amount, 1500);
    ASSERT_TRUE(c.schedule);
    ASSERT_EQ(c.schedule->size(), 3u);
    // The second and third entries are read to show that the order is kept and that date and
    // amount stay together.
    EXPECT_EQ((*c.schedule)[1]->date, "01-08-2027");
    EXPECT_EQ((*c.schedule)[2]->amount, 300);

    const auto bare = makeCoreRecurrentInfo(RecurrentInfo(true));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare.value()->type, std::nullopt);
    EXPECT_EQ(bare.value()->period, std::nullopt);
    EXPECT_EQ(bare.value()->interval, std::nullopt);
    EXPECT_EQ(bare.value()->schedule, std::nullopt);

    RecurrentInfo emptySchedule(true);
    // An empty schedule is a value of its own and must reach the core as an empty list, not as an
    // absent one.
    emptySchedule.setSchedule(RecurrentInfo::Schedule{});
    const auto empty = makeCoreRecurrentInfo(emptySchedule);
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty.value()->schedule);
    EXPECT_TRUE(empty.value()->schedule->empty());
}

TEST(RecurrentInfo, CoreRecordRefusesAnIntervalOutside32Bits) {
    // Both ends of the 32-bit range are accepted and their direct neighbours refused: 2147483647
    // passes, 2147483648 does not. The limits are widened to 64 bits before the step, since adding
    // 1 in 32 bits would overflow.
    const std::vector<std::pair<std::int64_t, bool>> cases = {
        {std::numeric_limits<std::int32_t>::max(), true},
        {std::numeric_limits<std::int32_t>::min(), true},
        {std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, false},
        {std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1, false},
        {std::int64_t{1} << 32, false},  // would wrap to 0
    };
    for (const auto& [interval, accepted] : cases) {
        RecurrentInfo info(true);
        info.setInterval(interval);
        const auto core = makeCoreRecurrentInfo(info);
        // Stops the test on a wrong outcome, so the branches below never read a value from a
        // refusal or an error from a success.
        ASSERT_EQ(core.ok(), accepted) << interval;
        if (accepted) {
            EXPECT_EQ(core.value()->interval, interval);
        } else {
            EXPECT_EQ(core.error().code(), PaymentErrorCode::IllegalArguments);
            // The message has to name the field, so a caller can tell which number was refused.
            EXPECT_NE(core.error().message().find("recurrentInfo.interval"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace zelvoSDK
