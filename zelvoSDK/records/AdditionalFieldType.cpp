/*
 * Turns a field type into the provider's name by using its raw value as an index into a fixed
 * table.
 */
#include "zelvoSDK/records/AdditionalFieldType.h"

#include <cstddef>

#include "zelvoSDK/records/RawValue.h"

namespace zelvoSDK {

namespace {

// Indexed by raw value.
constexpr std::array<std::string_view, 35> kServerNames{
    "first_name",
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
    "webmoney_classic_account_type",
};

}  // namespace

// The returned view points at a string literal, so it stays valid however long the caller keeps
// it.
std::string_view serverName(AdditionalFieldType type) {
    // A value cast from an integer outside the table has no name.
    if (!fromRaw<AdditionalFieldType>(rawValue(type))) return {};
    // DayOfBirth has raw value 10 and gives "day_of_birth". The table must keep the enum's order,
    // or a value would go out under another field's name.
    return kServerNames[static_cast<std::size_t>(rawValue(type))];
}

}  // namespace zelvoSDK
