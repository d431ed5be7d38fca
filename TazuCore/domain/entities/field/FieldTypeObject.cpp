/*
 * Decides which part of a request's customer object a field belongs to. Each object has a fixed
 * list of field names, and the lookup searches those lists in enum order.
 */
#include "TazuCore/domain/entities/field/FieldTypeObject.h"

#include "TazuCore/domain/entities/payment/EntryLookup.h"

namespace tazu::core {
namespace {

constexpr std::array<std::string_view, 5> kBillingNames{
    "billing_postal", "billing_country", "billing_region", "billing_city", "billing_address",
};

constexpr std::array<std::string_view, 4> kIdentifyNames{
    "identify_doc_number", "identify_doc_type", "identify_doc_issue_date", "identify_doc_issue_by",
};

}  // namespace

std::string_view name(FieldTypeObject object) {
    switch (object) {
        case FieldTypeObject::Customer: return "CUSTOMER";
        case FieldTypeObject::Billing: return "BILLING";
        case FieldTypeObject::Identify: return "IDENTIFY";
    }
    // Reached only when the argument holds a number outside the three enumerators.
    return {};
}

// The spans point into constant tables that live as long as the program, so callers may keep them.
std::span<const std::string_view> fieldNames(FieldTypeObject object) {
    switch (object) {
        case FieldTypeObject::Customer: return {};
        case FieldTypeObject::Billing: return kBillingNames;
        case FieldTypeObject::Identify: return kIdentifyNames;
    }
    return {};
}

// Customer lists nothing and is reached only through the fallback: "billing_city" gives Billing,
// while "email" is in no list and gives Customer.
FieldTypeObject FieldTypeObjectCompanion::from(std::string_view fieldName) {
    const auto listOf = [](FieldTypeObject entry) { return fieldNames(entry); };
    return firstEntryListing(kAllFieldTypeObject, listOf, fieldName).value_or(FieldTypeObject::Customer);
}

}  // namespace tazu::core
