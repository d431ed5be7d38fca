/*
 * Runs tables of values against the concrete validators, each row naming its validator by the
 * string used in allValidators(). expectRows turns that list into a map and compares isValid with
 * the expected answer, so trimming is part of what is tested. The tables work in pairs around a
 * limit, one value just inside and one just outside, which makes a shifted bound show up as a
 * single failing row.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../AllValidators.h"

namespace tazu::core {
namespace {

// The validator field is a key from allValidators(), such as "Month", not a class name.
struct ValidatorRow {
    std::string validator;
    std::string value;
    bool valid;
};

// Each row goes through isValid, the check every caller uses.
void expectRows(const std::vector<ValidatorRow>& rows) {
    // The map copies the shared pointers, which keeps the validators alive after the temporary
    // list is gone.
    std::map<std::string, std::shared_ptr<const BaseValidator>> byName;
    for (auto& [name, validator] : testing::allValidators()) byName[name] = validator;
    for (const auto& row : rows) {
        // An unknown name has to stop here: operator[] below would insert a null pointer and the
        // call would go through it. The assertion returns from this function only, so the
        // remaining rows of that table are skipped.
        ASSERT_TRUE(byName.contains(row.validator)) << row.validator;
        EXPECT_EQ(byName[row.validator]->isValid(row.value), row.valid) << row.validator << " '" << row.value << "'";
    }
}

// Both rules read one optional sign and then digits, and the limit is on the number, not on its
// length: twenty characters of zeros and a final 1 are still 1, while 2147483648 is one above the
// largest 32-bit signed value. If 4294967297 wrapped to 1 it would pass as January.
TEST(CustomValidators, IntegerRules) {
    expectRows({
        {"AboveZero", "1", true},
        {"AboveZero", " 42 ", true},
        {"AboveZero", "+5", true},
        {"AboveZero", "007", true},
        {"AboveZero", "2147483647", true},
        {"AboveZero", "00000000000000000001", true},  // leading zeros do not overflow
        {"AboveZero", "2147483648", false},
        {"AboveZero", "99999999999999999999", false},
        {"AboveZero", "0", false},
        {"AboveZero", "-0", false},
        {"AboveZero", "-1", false},
        {"AboveZero", "1.5", false},
        {"AboveZero", "1 2", false},
        {"AboveZero", "+-1", false},
        {"AboveZero", "++1", false},
        {"AboveZero", "+", false},
        {"AboveZero", "1e3", false},
        {"AboveZero", "0x10", false},
        {"AboveZero", "\xD9\xA1", false},  // Arabic-Indic one
        {"Month", "1", true},
        {"Month", "01", true},
        {"Month", "12", true},
        {"Month", "+3", true},
        {"Month", "0", false},
        {"Month", "13", false},
        {"Month", "1a", false},
        {"Month", "-1", false},
        {"Month", "4294967297", false},  // 1 modulo 2^32: overflow must not wrap
    });
}

// Both rules look at the form alone. Date wants two-digit day and month, and the rows fix its
// years to 1900 through 2099. Expiry takes the month from 01 to 12 and two year digits with an
// optional slash; "01/00" passes because nothing is compared with today's date.
TEST(CustomValidators, DateAndExpiryRules) {
    expectRows({
        {"Date", "31-12-1999", true},
        {"Date", "  31-12-1999\t", true},
        {"Date", "29-02-2001", true},  // no calendar check
        {"Date", "01-01-1900", true},
        {"Date", "31-12-2099", true},
        {"Date", "1999-12-31", false},
        {"Date", "32-01-2000", false},
        {"Date", "1-12-1999", false},
        {"Date", "01-1-1999", false},
        {"Date", "31/12/1999", false},
        {"Date", "01-01-2100", false},
        {"Date", "01-01-1899", false},
        {"Date", "00-01-2000", false},
        {"Date", "01-13-2000", false},
        {"Expiry", "12/25", true},
        {"Expiry", "1225", true},
        {"Expiry", "01/00", true},
        {"Expiry", "13/25", false},
        {"Expiry", "00/25", false},
        {"Expiry", "12/2025", false},
        {"Expiry", "12-25", false},
        {"Expiry", "1/25", false},
    });
}

// MinAge accepts "1": it checks for one to three digits and compares with no minimum age. The two
// postal rules differ: AvsPostCode refuses the hyphen in "12-345", while PostalCode limits only
// the length and takes "any text-ok". The accented letter is a single unit, so it fails on the
// character set and not on length.
TEST(CustomValidators, DigitAndLengthRules) {
    expectRows({
        {"PhoneNumber", "123", false},
        {"PhoneNumber", "1234", true},
        {"PhoneNumber", std::string(24, '9'), true},
        {"PhoneNumber", std::string(25, '9'), false},
        {"PhoneNumber", "+1234", false},
        {"PhoneNumber", "12 34", false},
        {"MinAge", "1", true},
        {"MinAge", "123", true},
        {"MinAge", "1234", false},
        {"MinAge", "1a", false},
        {"Year", "0000", true},
        {"Year", "1999", true},
        {"Year", "999", false},
        {"Year", "19999", false},
        {"FxcmAccountNumber", "12345678901", true},
        {"FxcmAccountNumber", "123456789012", false},
        {"FxcmAccountNumber", "12a", false},
        {"AvsPostCode", "AB1 2CD", true},
        {"AvsPostCode", "123456789", true},
        {"AvsPostCode", "1234567890", false},
        {"AvsPostCode", "12-345", false},
        {"AvsPostCode", "\xC3\xA9", false},
        {"AvsStreetAddress", std::string(50, 'a'), true},
        {"AvsStreetAddress", std::string(51, 'a'), false},
        {"PostalCode", std::string(16, '1'), true},
        {"PostalCode", std::string(17, '1'), false},
        {"PostalCode", "any text-ok", true},
    });
}

TEST(CustomValidators, EmailAndWalletAccountRules) {
    // With "@b.cd" this gives 95 + 5 = 100 characters, the longest address accepted. The wallet
    // account rule takes either twelve digits or an email address, and the same limit applies to
    // its email form; 11 or 13 digits fit neither.
    const std::string local95(95, 'a');
    expectRows({
        {"Email", "a@b.c", true},
        {"Email", "first.last+tag@mail.example.co.uk", true},
        {"Email", "o'neil`{x}|~^@ex-ample.org", true},
        {"Email", "back\\slash@example.org", true},
        {"Email", local95 + "@b.cd", true},    // 100 characters
        {"Email", local95 + "@b.cde", false},  // 101 characters
        {"Email", "a@b", false},
        {"Email", "a..b@c.d", false},
        {"Email", ".a@c.d", false},
        {"Email", "a/b@c.d", false},
        {"Email", "a@-b.c", false},
        {"Email", "a@b-.c", false},
        {"Email", "a b@c.d", false},
        {"Email", "a@b.c.", false},
        {"NetellerAccountNumber", "123456789012", true},
        {"NetellerAccountNumber", "12345678901", false},
        {"NetellerAccountNumber", "1234567890123", false},
        {"NetellerAccountNumber", "a@b.c", true},
        {"NetellerAccountNumber", local95 + "@b.cd", true},
        {"NetellerAccountNumber", local95 + "@b.cde", false},
        {"NetellerAccountNumber", "abcd", false},
    });
}

}  // namespace
}  // namespace tazu::core
