/*
 * Sorts the values into three maps by the kind that each field name belongs to, then puts the
 * billing and identify maps into the customer map as nested objects. The nested objects are added
 * after the loop, once their members are complete, and only when they have members.
 */
#include "TazuCore/mappers/customer/MapFromCustomerFieldsMapper.h"

#include <string>
#include <string_view>

#include "TazuCore/domain/entities/field/FieldTypeObject.h"

namespace tazu::core {
namespace {

// Removes the part wherever it stands, not just at the front: "billing_billing_city" becomes
// "city". `part` must not be empty, or the loop would find it at the same place forever.
std::string withoutEvery(std::string name, std::string_view part) {
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part, at)) name.erase(at, part.size());
    return name;
}

// The ordered JSON type keeps the members in insertion order; the library's default object type
// would sort them by key.
nlohmann::ordered_json asObject(const JsonObjectMap& members) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

}  // namespace

JsonObjectMap MapFromCustomerFieldsMapper::transform(
    const std::vector<std::shared_ptr<const CustomerFieldValue>>& values) const {
    JsonObjectMap customer;
    JsonObjectMap billing;
    JsonObjectMap identify;
    for (const auto& field : values) {
        // Skipping happens before any `put`, so an empty value does not overwrite an earlier one
        // of the same name.
        if (!field || field->value.empty()) continue;
        switch (FieldTypeObjectCompanion::from(field->name)) {
            case FieldTypeObject::Customer: customer.put(field->name, field->value); break;
            case FieldTypeObject::Billing: billing.put(withoutEvery(field->name, "billing_"), field->value); break;
            case FieldTypeObject::Identify: identify.put(withoutEvery(field->name, "identify_"), field->value); break;
        }
    }
    // A top-level field that happens to be named "billing" or "identify" gives way to the
    // nested object, which takes its place.
    if (!billing.empty()) customer.put("billing", asObject(billing));
    if (!identify.empty()) customer.put("identify", asObject(identify));
    return customer;
}

}  // namespace tazu::core
