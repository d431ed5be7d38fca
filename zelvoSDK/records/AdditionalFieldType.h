/*
 * Gives each customer field type a fixed number and lists the types in raw value order. The
 * numbers run from 0 to 34 without gaps, because the server names are looked up by raw value.
 * `allCases` and `rawValue` are overloads chosen by the enum's type, so generic code can handle
 * this enum like the other ones that offer the same pair.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "zelvoSDK/Export.h"

namespace zelvoSDK {

// Customer data fields the provider knows by name. Custom is for any other field: it goes out
// under the field's own server name.
enum class AdditionalFieldType : std::int64_t {
    FirstName = 0,
    MiddleName = 1,
    LastName = 2,
    Phone = 3,
    Email = 4,
    Country = 5,
    State = 6,
    City = 7,
    Address = 8,
    Zip = 9,
    DayOfBirth = 10,
    Birthplace = 11,
    Ssn = 12,
    Domain = 13,
    Mir = 14,
    AccountId = 15,
    Language = 16,
    ScreenRes = 17,
    Save = 18,
    BillingPostal = 19,
    BillingCountry = 20,
    BillingRegion = 21,
    BillingCity = 22,
    BillingAddress = 23,
    IdentifyDocNumber = 24,
    IdentifyDocType = 25,
    IdentifyDocIssueDate = 26,
    IdentifyDocIssueBy = 27,
    // Custom sits inside the range rather than at its end, so code must compare with it by name
    // and not treat the last value as special.
    Custom = 28,
    DokuCustomerFirstName = 29,
    DokuCustomerEmail = 30,
    NetellerAccountNumber = 31,
    QiwiAccountNumber = 32,
    WebmoneyClassicAccountNumber = 33,
    // A type added after this one takes 35 and needs an entry in the list below, a server name at
    // index 35, and a larger size in both arrays and in the return type of `allCases`.
    WebmoneyClassicAccountType = 34,
};

// The size is written out, so raising it without adding the entry still compiles: the spare
// element becomes zero, which is a second FirstName.
inline constexpr std::array<AdditionalFieldType, 35> kAllAdditionalFieldType{
    AdditionalFieldType::FirstName,
    AdditionalFieldType::MiddleName,
    AdditionalFieldType::LastName,
    AdditionalFieldType::Phone,
    AdditionalFieldType::Email,
    AdditionalFieldType::Country,
    AdditionalFieldType::State,
    AdditionalFieldType::City,
    AdditionalFieldType::Address,
    AdditionalFieldType::Zip,
    AdditionalFieldType::DayOfBirth,
    AdditionalFieldType::Birthplace,
    AdditionalFieldType::Ssn,
    AdditionalFieldType::Domain,
    AdditionalFieldType::Mir,
    AdditionalFieldType::AccountId,
    AdditionalFieldType::Language,
    AdditionalFieldType::ScreenRes,
    AdditionalFieldType::Save,
    AdditionalFieldType::BillingPostal,
    AdditionalFieldType::BillingCountry,
    AdditionalFieldType::BillingRegion,
    AdditionalFieldType::BillingCity,
    AdditionalFieldType::BillingAddress,
    AdditionalFieldType::IdentifyDocNumber,
    AdditionalFieldType::IdentifyDocType,
    AdditionalFieldType::IdentifyDocIssueDate,
    AdditionalFieldType::IdentifyDocIssueBy,
    AdditionalFieldType::Custom,
    AdditionalFieldType::DokuCustomerFirstName,
    AdditionalFieldType::DokuCustomerEmail,
    AdditionalFieldType::NetellerAccountNumber,
    AdditionalFieldType::QiwiAccountNumber,
    AdditionalFieldType::WebmoneyClassicAccountNumber,
    AdditionalFieldType::WebmoneyClassicAccountType,
};

// The argument carries only the type and no value; it lets a template ask for the cases of an enum
// it knows just as a parameter.
constexpr const std::array<AdditionalFieldType, 35>& allCases(std::type_identity<AdditionalFieldType>) {
    return kAllAdditionalFieldType;
}
constexpr std::int64_t rawValue(AdditionalFieldType type) { return static_cast<std::int64_t>(type); }

// The provider's name of the field ("first_name", ...); "custom" for Custom, which is never sent.
ZELVO_EXPORT std::string_view serverName(AdditionalFieldType type);

}  // namespace zelvoSDK
