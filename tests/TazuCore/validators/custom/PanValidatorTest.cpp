#include "TazuCore/validators/custom/PanValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(PanValidator, AcceptsTwelveToNineteenDigitsPassingLuhn) {
    struct Row {
        std::string value;
        bool valid;
    };
    const std::vector<Row> rows{
        {"4111111111111111", true},
        {"5555555555554444", true},
        {"378282246310005", true},
        {"79927398713", false},           // passes Luhn, but 11 digits
        {"799273987138", true},           // 12 digits
        {"4000000000000000006", true},    // 19 digits
        {"40000000000000000002", false},  // 20 digits, passes Luhn
        {"0000000000000000", true},       // sum 0
        {" 4111111111111111\t", true},    // trimmed first
        // The checksum alone passes these; they are not card numbers.
        {"0", false},
        {"00", false},
        {"42", false},
        {"4a42", false},
        {"4111 1111 1111 1111", false},
        {"4111-1111-1111-1111", false},
        {"411111111111111a", false},
        {"\xD9\xA4" "111111111111111", false},  // Arabic-Indic four
        {"", false},
        {std::string(1 << 20, '0'), false},
    };
    const PanValidator validator;
    for (const auto& row : rows) EXPECT_EQ(validator.isValid(row.value), row.valid) << row.value;
}

TEST(PanValidator, EveryOtherCheckDigitIsRefused) {
    const PanValidator validator;
    for (const std::string valid : {"4111111111111111", "5555555555554444", "378282246310005", "6011000990139424"}) {
        ASSERT_TRUE(validator.isValid(valid)) << valid;
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (digit == valid.back()) continue;
            std::string changed = valid;
            changed.back() = digit;
            EXPECT_FALSE(validator.isValid(changed)) << changed;
        }
    }
}

// A doubled digit of 5 or more loses 9; getting that wrong accepts or refuses real numbers.
TEST(PanValidator, DoubledDigitsAboveFourLoseNine) {
    const PanValidator validator;
    // 18 and 16 doubled: 5 and 8 at even distance from the end.
    EXPECT_TRUE(validator.isValid("000000000000000059"));
    EXPECT_TRUE(validator.isValid("000000000000000083"));
    EXPECT_FALSE(validator.isValid("000000000000000050"));
    EXPECT_TRUE(validator.isValid("000000000000000042"));
}

}  // namespace
}  // namespace tazu::core
