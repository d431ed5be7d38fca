/*
 * Checks how a saved account entry becomes an account with its card type and expiry. Each entry is
 * decoded from JSON and then transformed. The id, number, type and token are copied, while the
 * card type and expiry come from the nested card object under additional. A missing piece gives an
 * absent value, or 0 for the id, and does not make the mapping fail.
 */
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/SdkExpiry.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

TEST(InitPaymentSavedAccountsMapper, BuildsTheSavedCardFromWhatTheEntryHas) {
    struct Row {
        std::string entry;
        std::int64_t id;
        std::optional<std::int32_t> expiryMonth;  // absent: no expiry at all
        std::optional<std::string> cardType;
    };
    // The expiry year may have two digits or four, as 03/26 and 12/2030 show. The month is
    // compared as a number, so 03 gives 3.
    const std::vector<Row> rows{
        {R"({"id":100501,"additional":{"card":{"expiry":"03/26","type":"mastercard"}}})", 100501, 3, "mastercard"},
        {R"({"id":7,"additional":{}})", 7, std::nullopt, std::nullopt},
        {R"({"additional":{"card":{"type":"visa"}}})", 0, std::nullopt, "visa"},
        {R"({"additional":{"card":{"expiry":"12/2030"}}})", 0, 12, std::nullopt},
        // An expiry that cannot be read costs that card its expiry, not the whole answer.
        {R"({"id":3,"additional":{"card":{"expiry":"soon","type":"visa"}}})", 3, std::nullopt, "visa"},
        {R"({"additional":{"card":{"expiry":"","type":"visa"}}})", 0, std::nullopt, "visa"},
        {R"({"additional":{"card":{"expiry":"ab/cd"}}})", 0, std::nullopt, std::nullopt},
        {"{}", 0, std::nullopt, std::nullopt},
    };
    const Json json;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        const auto api = json.decodeFromString<ApiSavedAccount>(row.entry);
        ASSERT_TRUE(api.ok());
        const auto account = InitPaymentSavedAccountsMapper().transform(*api);
        EXPECT_EQ(account->id, row.id);
        EXPECT_EQ(account->cardType, row.cardType);
        // Both sides say whether there is an expiry and have to agree. Being fatal, the check ends
        // the test at the first row that differs.
        ASSERT_EQ(account->cardExpiry != nullptr, row.expiryMonth.has_value());
        if (account->cardExpiry) {
            EXPECT_EQ(account->cardExpiry->month, row.expiryMonth);
        }
    }
}

TEST(InitPaymentSavedAccountsMapper, CopiesNumberTypeAndToken) {
    const auto api = Json().decodeFromString<ApiSavedAccount>(
        R"({"id":1,"number":"555555******4444","type":"card","token":"c4ee"})");
    ASSERT_TRUE(api.ok());
    const auto account = InitPaymentSavedAccountsMapper().transform(*api);
    // The number arrives masked and keeps its asterisks, so it is a text to show and cannot be
    // parsed as digits.
    EXPECT_EQ(account->number, "555555******4444");
    EXPECT_EQ(account->type, "card");
    EXPECT_EQ(account->token, "c4ee");
}

}  // namespace
}  // namespace tazu::core
