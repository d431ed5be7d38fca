/*
 * Covers the payment record that is built from a core payment and travels as JSON. Values go from
 * core fields into the record, from there to JSON text, and back through a decoder that returns
 * either a record or an error value. The sum is the one required member; the rest may be missing.
 */
#include "zelvoSDK/records/Payment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zelvoSDK {
namespace {

using Json = nlohmann::ordered_json;

Payment fromCore(tazu::core::PaymentFields fields) { return Payment(tazu::core::Payment(std::move(fields))); }

Payment fullPayment() {
    tazu::core::PaymentFields fields;
    fields.status = tazu::core::PaymentStatus::Awaiting3dsResult;
    fields.type = "sale";
    fields.id = "pay-7";
    fields.date = "2026-12-14T15:00:00+0000";
    fields.method = "card";
    // Larger than any 32-bit integer can hold, so a narrowing step on the way would change it.
    fields.sum = 99999999999;
    fields.currency = "EUR";
    fields.token = "tok";
    fields.description = "not carried over";
    return fromCore(std::move(fields));
}

TEST(Payment, TakesTheCoreValuesWithTheStatusEntryName) {
    const Payment payment = fullPayment();
    EXPECT_EQ(payment.status, "AWAITING_3DS_RESULT");
    EXPECT_EQ(payment.type, "sale");
    EXPECT_EQ(payment.id, "pay-7");
    EXPECT_EQ(payment.date, "2026-12-14T15:00:00+0000");
    EXPECT_EQ(payment.method, "card");
    EXPECT_EQ(payment.sum, 99999999999);
    EXPECT_EQ(payment.currency, "EUR");
    EXPECT_EQ(payment.token, "tok");

    const Payment bare = fromCore({});
    EXPECT_EQ(bare.status, std::nullopt);
    // Absent texts are left out rather than written as null, while the sum is not optional and
    // appears even when it is 0.
    EXPECT_EQ(bare.toJson().dump(), R"({"sum":0})");
}

TEST(Payment, EncodesInKeyOrderAndDecodesToTheSameValues) {
    const Payment payment = fullPayment();
    EXPECT_EQ(payment.toJson().dump(),
              R"({"status":"AWAITING_3DS_RESULT","type":"sale","id":"pay-7","date":"2026-12-14T15:00:00+0000",)"
              R"("method":"card","sum":99999999999,"currency":"EUR","token":"tok"})");
    const auto decoded = Payment::fromJsonText(payment.toJson().dump());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value(), payment);

    Payment partial = fromCore({});
    // An empty text must survive the round trip as present and empty, not turn into an absent one.
    partial.currency = "";
    partial.sum = -5;
    const auto again = Payment::fromJson(partial.toJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), partial);
}

TEST(Payment, DecodesWhatTheFormAllows) {
    // Null counts as missing for an optional member. Keys are matched by exact case, so "Status"
    // is an unknown key and its number raises no type error.
    const auto onlySum = Payment::fromJsonText(R"({"sum": 12, "status": null, "extra": [1, 2], "Status": 5})");
    ASSERT_TRUE(onlySum);
    EXPECT_EQ(onlySum.value().sum, 12);
    EXPECT_EQ(onlySum.value().status, std::nullopt);
    EXPECT_EQ(onlySum.value().token, std::nullopt);

    // Deep nesting in an ignored member neither overflows the stack nor fails.
    const std::string deep = R"({"sum": 3, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto nested = Payment::fromJsonText(deep);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested.value().sum, 3);
}

// An empty key marks a failure of the whole text rather than of one member.
struct BadPayment {
    std::string text;
    DecodingError::Kind kind;
    std::string key;
};

TEST(Payment, RefusesBadInputWithAnErrorValue) {
    using Kind = DecodingError::Kind;
    // A number of the right form that does not fit 64 bits is corrupted data, whereas a fraction
    // is a type mismatch. Broken syntax and a byte that is not valid UTF-8 are reported without a
    // key.
    const std::vector<BadPayment> cases = {
        {"{}", Kind::KeyNotFound, "sum"},
        {R"({"sum": null})", Kind::ValueNotFound, "sum"},
        {R"({"sum": "12"})", Kind::TypeMismatch, "sum"},
        {R"({"sum": 1.5})", Kind::TypeMismatch, "sum"},
        {R"({"sum": true})", Kind::TypeMismatch, "sum"},
        {R"({"sum": 9223372036854775808})", Kind::DataCorrupted, "sum"},
        {R"({"sum": 1, "token": 7})", Kind::TypeMismatch, "token"},
        // The first failing key in key order is the one reported.
        {R"({"token": 7, "status": false})", Kind::TypeMismatch, "status"},
        {"[]", Kind::TypeMismatch, ""},
        {R"("sum")", Kind::TypeMismatch, ""},
        {R"({"sum": 1)", Kind::DataCorrupted, ""},
        {"", Kind::DataCorrupted, ""},
        {"{\"sum\": 1, \"id\": \"\xff\"}", Kind::DataCorrupted, ""},
    };
    for (const auto& c : cases) {
        const auto decoded = Payment::fromJsonText(c.text);
        ASSERT_FALSE(decoded) << c.text;
        EXPECT_EQ(decoded.error().kind, c.kind) << c.text;
        EXPECT_EQ(decoded.error().key, c.key) << c.text;
        EXPECT_FALSE(decoded.error().description.empty()) << c.text;
    }
    EXPECT_EQ(Payment::fromJsonText(R"({"sum": 1})").value().sum, 1);
    // The lowest 64-bit value is still accepted; on the positive side 9223372036854775808, which
    // is 2^63, is one too many and is refused above.
    EXPECT_EQ(Payment::fromJsonText(R"({"sum": -9223372036854775808})").value().sum, INT64_MIN);
}

}  // namespace
}  // namespace zelvoSDK
