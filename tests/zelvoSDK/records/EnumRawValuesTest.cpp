/*
 * Pins the raw values of the public enums, integer and text, in both directions, because a changed
 * number or string would break whoever stores or sends it. Simple integer enums go through one
 * table check that covers case order, enum to raw, and raw to enum. Error codes and field types
 * are checked by position instead: the index in the list is the raw value, so a case inserted in
 * the middle shifts everything after it and fails. Each group also tries raws outside its table,
 * which must give nullopt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "zelvoSDK/records/ActionType.h"
#include "zelvoSDK/records/AdditionalFieldType.h"
#include "zelvoSDK/records/MockModeType.h"
#include "zelvoSDK/records/PaymentErrorCode.h"
#include "zelvoSDK/records/PaymentStatus.h"
#include "zelvoSDK/records/RawValue.h"
#include "zelvoSDK/records/RecurrentPeriod.h"
#include "zelvoSDK/records/RecurrentType.h"
#include "zelvoSDK/records/ScreenDisplayMode.h"

namespace zelvoSDK {
namespace {

// Every case has its raw value, and from-raw answers exactly the listed raws, nothing else.
template <class E>
void expectIntegerTable(const std::vector<std::pair<std::int64_t, E>>& table, const std::vector<std::int64_t>& absent) {
    // Stops on a size mismatch: the loop indexes allCases by table position, and an enum case
    // missing from the table would otherwise go unnoticed. The type_identity argument carries no
    // data and only tells allCases which enum is meant.
    ASSERT_EQ(allCases(std::type_identity<E>{}).size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [raw, expected] = table[i];
        EXPECT_EQ(allCases(std::type_identity<E>{})[i], expected) << "case order at " << i;
        EXPECT_EQ(rawValue(expected), raw);
        EXPECT_EQ(fromRaw<E>(raw), std::optional<E>(expected)) << "raw " << raw;
    }
    // These raws must be refused, not rounded or clamped to a nearby case.
    for (std::int64_t raw : absent) EXPECT_EQ(fromRaw<E>(raw), std::nullopt) << "raw " << raw;
}

TEST(PublicEnums, IntegerRawValuesAndFromRaw) {
    // The raws start at 1, so 0 is refused along with 5 and -1. The last probe, 1LL << 32, is
    // 4294967296, more than a 32-bit integer can hold.
    expectIntegerTable<ActionType>(
        {{1, ActionType::Sale}, {2, ActionType::Auth}, {3, ActionType::Tokenize}, {4, ActionType::Verify}},
        {0, 5, -1, 1LL << 32});
    expectIntegerTable<MockModeType>(
        {{0, MockModeType::Off}, {1, MockModeType::FullSuccessFlow}, {2, MockModeType::FullDeclineFlow}}, {3, -1});
    expectIntegerTable<ScreenDisplayMode>(
        {{1, ScreenDisplayMode::HideSuccessFinalPage}, {2, ScreenDisplayMode::HideDeclineFinalPage}}, {0, 3});
    // The values have gaps, so a range check would not do: 300 lies between ClosedByUser and
    // Error, and 101 is right next to Decline, yet neither is a status.
    expectIntegerTable<PaymentStatus>({{0, PaymentStatus::Success},
                                       {100, PaymentStatus::Decline},
                                       {200, PaymentStatus::ClosedByUser},
                                       {500, PaymentStatus::Error}},
                                      {1, 300, -1, 101});
}

// Three lists are tied together by position: the raw value, the code string and the core's own
// error list. Raw 6, for example, must give "networkTimeout" and match the core's entry at index
// 6.
TEST(PublicEnums, PaymentErrorCodesMirrorTheCoreCodesWithTheirCodeStrings) {
    const std::vector<std::string> codeStrings = {
        "serverUnauthorized",       "serverMethodNotFound",  "serverApiError",      "serverContentParsingError",
        "networkError",             "networkIsNotAvailable", "networkTimeout",      "paymentRequestTypeNotExist",
        "paymentMethodNotAvailable", "paymentAlreadyExist",  "paymentHasFinalStatus", "paymentNotFound",
        "paymentTokenNotExist",     "customerIdNotExist",    "clarificationFieldsError", "sessionNotInitialized",
        "illegalArguments",         "illegalState",          "unknown"};
    ASSERT_EQ(kAllPaymentErrorCode.size(), codeStrings.size());
    // The bound is the number of code strings, checked just above, so raws 0 to 18 stay inside
    // both lists.
    for (std::int64_t raw = 0; raw < 19; ++raw) {
        const auto code = fromRaw<PaymentErrorCode>(raw);
        // Must stop the test on an empty result, as the next lines dereference the optional.
        ASSERT_TRUE(code) << raw;
        EXPECT_EQ(rawValue(*code), raw);
        EXPECT_EQ(codeString(*code), codeStrings[static_cast<std::size_t>(raw)]);
        EXPECT_EQ(paymentErrorCodeOf(tazu::core::kAllErrorCode[static_cast<std::size_t>(raw)]), *code);
    }
    // The edges of the range: 18 is the last code, and 19 and -1 fall just outside it.
    EXPECT_EQ(fromRaw<PaymentErrorCode>(18), PaymentErrorCode::Unknown);
    EXPECT_EQ(fromRaw<PaymentErrorCode>(19), std::nullopt);
    EXPECT_EQ(fromRaw<PaymentErrorCode>(-1), std::nullopt);
    EXPECT_EQ(paymentErrorCodeOf(tazu::core::ErrorCode::NetworkTimeout), PaymentErrorCode::NetworkTimeout);
    // A value forced in from an integer outside the table has no name rather than a stray one.
    EXPECT_EQ(codeString(static_cast<PaymentErrorCode>(19)), "");
}

// The names stand in enum order, so a name's index is also its type's raw value; "phone" at index
// 3 belongs to raw value 3.
TEST(PublicEnums, AdditionalFieldTypesAndTheirServerNames) {
    const std::vector<std::string> names = {"first_name",
                                            "middle_name",
                                            "last_name",
                                            "phone",
                                            "email",
                                            "country",
                                            "state",
                                            "city",
                                            "address",
                                            "zip",
                                            "day_of_birth",
                                            "birthplace",
                                            "ssn",
                                            "domain",
                                            "mir",
                                            "account_id",
                                            "language",
                                            "screen_res",
                                            "save",
                                            "billing_postal",
                                            "billing_country",
                                            "billing_region",
                                            "billing_city",
                                            "billing_address",
                                            "identify_doc_number",
                                            "identify_doc_type",
                                            "identify_doc_issue_date",
                                            "identify_doc_issue_by",
                                            "custom",
                                            "doku_customer_first_name",
                                            "doku_customer_email",
                                            "neteller_account_number",
                                            "qiwi_account_number",
                                            "webmoney_classic_account_number",
                                            "webmoney_classic_account_type"};
    // Guards the indexing below, which walks the names and reads the enum list at the same
    // position.
    ASSERT_EQ(kAllAdditionalFieldType.size(), 35u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const AdditionalFieldType type = kAllAdditionalFieldType[i];
        EXPECT_EQ(rawValue(type), static_cast<std::int64_t>(i));
        EXPECT_EQ(serverName(type), names[i]);
        EXPECT_EQ(fromRaw<AdditionalFieldType>(static_cast<std::int64_t>(i)), type);
    }
    EXPECT_EQ(kAllAdditionalFieldType.front(), AdditionalFieldType::FirstName);
    EXPECT_EQ(kAllAdditionalFieldType.back(), AdditionalFieldType::WebmoneyClassicAccountType);
    // Custom sits in the middle of the list, with provider fields after it, so it cannot be taken
    // for the last case.
    EXPECT_EQ(fromRaw<AdditionalFieldType>(28), AdditionalFieldType::Custom);
    EXPECT_EQ(fromRaw<AdditionalFieldType>(35), std::nullopt);
    EXPECT_EQ(fromRaw<AdditionalFieldType>(-1), std::nullopt);
    // One past the last type, 34: the name lookup must give an empty string and not read beyond
    // its table.
    EXPECT_EQ(serverName(static_cast<AdditionalFieldType>(35)), "");
}

// These enums have text as their raw value. A period has a separate case name as well: Day is "D"
// as a raw value and "Day" by name.
TEST(PublicEnums, RecurrentTextRawValuesMatchExactly) {
    const std::vector<std::pair<std::string, RecurrentType>> types = {
        {"R", RecurrentType::R}, {"C", RecurrentType::C}, {"U", RecurrentType::U}};
    for (const auto& [raw, type] : types) {
        EXPECT_EQ(rawValue(type), raw);
        EXPECT_EQ(fromRaw<RecurrentType>(raw), type);
    }
    const std::vector<std::tuple<std::string, std::string, RecurrentPeriod>> periods = {
        {"D", "Day", RecurrentPeriod::Day},
        {"W", "Week", RecurrentPeriod::Week},
        {"M", "Month", RecurrentPeriod::Month},
        {"Q", "Quarter", RecurrentPeriod::Quarter},
        {"Y", "Year", RecurrentPeriod::Year}};
    for (const auto& [raw, name, period] : periods) {
        EXPECT_EQ(rawValue(period), raw);
        EXPECT_EQ(caseName(period), name);
        EXPECT_EQ(fromRaw<RecurrentPeriod>(raw), period);
    }
    // Near misses that neither enum may accept: wrong case ("r", "m"), extra characters ("RC", "
    // R"), an empty string, and "Month", which is a case name and not a raw value.
    for (const std::string raw : {"", "r", "RC", " R", "Month", "m", "X"}) {
        EXPECT_EQ(fromRaw<RecurrentType>(raw), std::nullopt) << raw;
        EXPECT_EQ(fromRaw<RecurrentPeriod>(raw), std::nullopt) << raw;
    }
    // The enumerators' own numbers are the integer form, in table order.
    EXPECT_EQ(static_cast<std::int64_t>(RecurrentType::U), 2);
    // Counting from 0 in table order, Day is 0 and Year is 4, so reordering the enumerators would
    // change the integer form even though the text stays the same.
    EXPECT_EQ(static_cast<std::int64_t>(RecurrentPeriod::Year), 4);
}

}  // namespace
}  // namespace zelvoSDK
