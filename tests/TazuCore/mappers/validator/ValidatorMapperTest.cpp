/*
 * Checks the lookup from a server's validator name to a validator object. One table pairs each
 * known name with the exact class expected and, for length validators, the limit. The other tests
 * show that near misses give null and that two names for dates accept and reject the same values.
 */
#include "TazuCore/mappers/validator/ValidatorMapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "TazuCore/validators/base/LengthValidator.h"
#include "TazuCore/validators/custom/AboveZeroValidator.h"
#include "TazuCore/validators/custom/AvsPostCodeValidator.h"
#include "TazuCore/validators/custom/AvsStreetAddressValidator.h"
#include "TazuCore/validators/custom/DateValidator.h"
#include "TazuCore/validators/custom/EmailValidator.h"
#include "TazuCore/validators/custom/FxcmAccountNumberValidator.h"
#include "TazuCore/validators/custom/MinAgeValidator.h"
#include "TazuCore/validators/custom/MonthValidator.h"
#include "TazuCore/validators/custom/PanValidator.h"
#include "TazuCore/validators/custom/PhoneNumberValidator.h"
#include "TazuCore/validators/custom/PostalCodeValidator.h"
#include "TazuCore/validators/custom/YearValidator.h"

namespace tazu::core {
namespace {

TEST(ValidatorMapper, MapsEveryServerNameToItsValidator) {
    struct Row {
        std::string name;
        // A type_index can be stored and compared by value, which lets the table hold a class as
        // data.
        std::type_index type;
        int length;  // LengthValidator only
    };
    const std::vector<Row> rows{
        {"Email", typeid(EmailValidator), 0},
        {"Birthday", typeid(DateValidator), 0},
        {"AboveZero", typeid(AboveZeroValidator), 0},
        {"String15", typeid(LengthValidator), 15},
        {"String30", typeid(LengthValidator), 30},
        {"String100", typeid(LengthValidator), 100},
        {"String255", typeid(LengthValidator), 255},
        {"String512", typeid(LengthValidator), 512},
        {"Date", typeid(DateValidator), 0},
        {"FxcmAccountNumber", typeid(FxcmAccountNumberValidator), 0},
        {"MobilePhone", typeid(PhoneNumberValidator), 0},
        {"MinAge", typeid(MinAgeValidator), 0},
        {"Month", typeid(MonthValidator), 0},
        {"PostalCode", typeid(PostalCodeValidator), 0},
        {"Year", typeid(YearValidator), 0},
        {"pan", typeid(PanValidator), 0},
        {"AvsPostCode", typeid(AvsPostCodeValidator), 0},
        {"StreetAddress", typeid(AvsStreetAddressValidator), 0},
    };
    const ValidatorMapper mapper;
    for (const auto& row : rows) {
        const auto validator = mapper.transform(row.name);
        ASSERT_NE(validator, nullptr) << row.name;
        // The typeid of a reference to a polymorphic object gives its dynamic type, here the
        // concrete validator. The match is exact, so a class derived from the expected one would
        // fail.
        const auto& made = *validator;
        EXPECT_EQ(std::type_index(typeid(made)), row.type) << row.name;
        // Five names share LengthValidator and the type alone can't tell them apart, so the limit
        // is compared as well, such as 15 for "String15". Zero marks the rows without a limit.
        if (row.length > 0) {
            EXPECT_EQ(dynamic_cast<const LengthValidator&>(*validator).length(), row.length);
        }
    }
}

// Matching is exact in case and blanks: "pan" is known but "Pan" is not, and "Email " isn't
// trimmed. "String16" shows that the number isn't parsed out of the name; only the listed lengths
// exist. Callers must expect null.
TEST(ValidatorMapper, UnknownNamesGiveNoValidator) {
    const ValidatorMapper mapper;
    for (const std::string name : {"", "email", "EMAIL", "Pan", " Email", "Email ", "String16", "CardHolderName",
                                   "Expiry", "NetellerAccountNumber", "Unknown"}) {
        EXPECT_EQ(mapper.transform(name), nullptr) << name;
    }
}

// Compares the two validators with each other, so a change to the accepted date format alone
// doesn't break the loop.
TEST(ValidatorMapper, BirthdayAndDateBehaveAlike) {
    const ValidatorMapper mapper;
    const auto birthday = mapper.transform("Birthday");
    const auto date = mapper.transform("Date");
    for (const std::string value : {"31-12-1999", "1999-12-31", "32-01-2000", " 01-01-1900 ", "x"}) {
        EXPECT_EQ(birthday->isValid(value), date->isValid(value)) << value;
    }
    // Without this fixed result the loop would also pass if both validators rejected everything.
    EXPECT_TRUE(date->isValid("31-12-1999"));
}

}  // namespace
}  // namespace tazu::core
