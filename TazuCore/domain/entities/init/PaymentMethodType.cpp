/*
 * Maps payment method types to their names and codes through one table, and codes back to types by
 * searching the same values.
 */
#include "TazuCore/domain/entities/init/PaymentMethodType.h"

#include <cstddef>

#include "TazuCore/domain/entities/payment/EntryLookup.h"

namespace tazu::core {
namespace {

struct TypeRow {
    std::string_view name;
    std::string_view value;
};

// Indexed by the enumerator's number, so rows must keep the enum's order; a missing last row would
// compile and read as empty texts.
constexpr std::array<TypeRow, kAllPaymentMethodType.size()> kTypeRows{{
    {"CARD", "card"},
    {"GOOGLE_PAY", "google_pay_host"},
    {"APPLE_PAY", "apple_pay_core"},
    {"APS", ""},
}};

const TypeRow& row(PaymentMethodType type) { return kTypeRows[static_cast<std::size_t>(type)]; }

}  // namespace

std::string_view name(PaymentMethodType type) { return row(type).name; }
std::string_view value(PaymentMethodType type) { return row(type).value; }

// "google_pay_host" gives GooglePay, while "google_pay" matches no row and gives Aps.
PaymentMethodType PaymentMethodTypeCompanion::from(std::optional<std::string_view> code) {
    if (!code) return PaymentMethodType::Aps;
    return firstEntryWithValue(kAllPaymentMethodType, *code).value_or(PaymentMethodType::Aps);
}

}  // namespace tazu::core
