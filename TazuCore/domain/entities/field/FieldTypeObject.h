#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tazu::core {

// Where a customer-field value goes inside a payment request's "customer" object: the top
// level, the nested "billing" object or the nested "identify" object.
enum class FieldTypeObject {
    Customer,
    Billing,
    Identify,
};

inline constexpr std::array<FieldTypeObject, 3> kAllFieldTypeObject{
    FieldTypeObject::Customer,
    FieldTypeObject::Billing,
    FieldTypeObject::Identify,
};

// Entry name ("BILLING").
std::string_view name(FieldTypeObject object);
// The field names that go into this object, in order; empty for Customer.
std::span<const std::string_view> fieldNames(FieldTypeObject object);

struct FieldTypeObjectCompanion {
    // The first entry listing `name` exactly; Customer for every other name.
    static FieldTypeObject from(std::string_view name);
};

}  // namespace tazu::core
