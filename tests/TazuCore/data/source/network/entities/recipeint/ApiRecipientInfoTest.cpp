/*
 * Checks the JSON that ApiRecipientInfo::from yields for a recipient. Each row's recipient is
 * converted, written and compared with the whole expected text, so key order counts as much as key
 * names and values.
 */
#include "TazuCore/data/source/network/entities/recipeint/ApiRecipientInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;

TEST(ApiRecipientInfoTest, RecipientObjectAsWritten) {
    struct Row {
        std::string what;
        RecipientInfo recipient;
        std::string object;
    };
    // A null member leaves its key out, while an empty string is a value and is written. The third
    // row passes seven nulls and then an empty eighth argument, so its object begins at state_code
    // and the seven keys before it are absent.
    const std::vector<Row> rows = {
        {"every value, copied one to one",
         RecipientInfo("owner", "W-1", "LV", "5555000011112222", "JANE ROE", "Main 1", "Riga", "RIX", "Jane", "Roe"),
         R"({"wallet_owner":"owner","wallet_id":"W-1","country":"LV","pan":"5555000011112222","card_holder":"JANE ROE",)"
         R"("address":"Main 1","city":"Riga","state_code":"RIX","first_name":"Jane","last_name":"Roe"})"},
        {"only the card number", RecipientInfo(std::nullopt, std::nullopt, std::nullopt, "5555000011112222"),
         R"({"pan":"5555000011112222"})"},
        {"the last two names",
         RecipientInfo(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       "", "Jane", "Roe"),
         R"({"state_code":"","first_name":"Jane","last_name":"Roe"})"},
        {"nothing", RecipientInfo(), "{}"},
    };
    for (const auto& row : rows) EXPECT_EQ(written(ApiRecipientInfo::from(row.recipient)), row.object) << row.what;
}

}  // namespace
}  // namespace tazu::core
