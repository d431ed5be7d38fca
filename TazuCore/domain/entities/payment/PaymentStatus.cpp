/*
 * Answers questions about a payment status from one constant table, and finds the status that
 * belongs to a provider's text. The enum value is the row index, so name, values, isFinal and
 * groupStatus are plain lookups through row. The reverse search in from reads its texts through
 * values, so both directions share the same table.
 */
#include "TazuCore/domain/entities/payment/PaymentStatus.h"

#include <cstddef>

#include "TazuCore/domain/entities/payment/EntryLookup.h"

namespace tazu::core {
namespace {

// At most two provider texts per status; `count` says how many are used.
struct StatusRow {
    std::string_view name;
    std::array<std::string_view, 2> texts;
    // Keeps an unused second slot out of what values returns.
    std::size_t count;
    bool isFinal;
    PaymentFlow flow;
};

// Rows must stand in the enum's declaration order: AwaitingCapture has value 3 and so reads the
// fourth row. A forgotten row would still compile, shifting the later ones and leaving a
// zero-filled row at the end.
constexpr std::array<StatusRow, kAllPaymentStatus.size()> kStatusRows{{
    {"PROCESSING", {"processing", "external processing"}, 2, false, PaymentFlow::Processing},
    {"AWAITING_REDIRECT_RESULT", {"awaiting redirect result"}, 1, false, PaymentFlow::Processing},
    {"AWAITING_3DS_RESULT", {"awaiting 3ds result"}, 1, false, PaymentFlow::D3S},
    {"AWAITING_CAPTURE", {"awaiting capture"}, 1, true, PaymentFlow::Success},
    {"CANCELED", {"canceled"}, 1, true, PaymentFlow::Fail},
    {"SUCCESS", {"success"}, 1, true, PaymentFlow::Success},
    {"DECLINE", {"decline"}, 1, true, PaymentFlow::Decline},
    {"AWAITING_CUSTOMER", {"awaiting customer"}, 1, true, PaymentFlow::TryAgain},
    {"AWAITING_CLARIFICATION", {"awaiting clarification"}, 1, false, PaymentFlow::Clarification},
    {"REFUND_PROCESSING", {"refund processing"}, 1, true, PaymentFlow::Success},
    {"REVERSAL_PROCESSING", {"reversal processing"}, 1, true, PaymentFlow::Success},
    {"REFUND_REVERSAL_PROCESSING", {"refund reversal processing"}, 1, true, PaymentFlow::Success},
    {"REFUNDED", {"refunded"}, 1, true, PaymentFlow::Success},
    {"REVERSED", {"reversed"}, 1, true, PaymentFlow::Success},
    {"PARTIALLY_REFUNDED", {"partially refunded"}, 1, true, PaymentFlow::Success},
    {"AWAITING_CONFIRMATION", {"awaiting confirmation"}, 1, true, PaymentFlow::Success},
    {"UNKNOWN", {}, 0, false, PaymentFlow::Fail},
}};

// `status` must be a declared enumerator, as the index is not checked.
const StatusRow& row(PaymentStatus status) { return kStatusRows[static_cast<std::size_t>(status)]; }

}  // namespace

std::string_view name(PaymentStatus status) { return row(status).name; }
std::span<const std::string_view> values(PaymentStatus status) {
    const StatusRow& r = row(status);
    // Points into the static table, so the span stays valid after the call.
    return {r.texts.data(), r.count};
}
bool isFinal(PaymentStatus status) { return row(status).isFinal; }
PaymentFlow groupStatus(PaymentStatus status) { return row(status).flow; }

std::optional<PaymentStatus> PaymentStatusCompanion::from(std::string_view status) {
    // "external processing" yields Processing through its second text; Unknown lists no text, so
    // nothing can match it.
    const auto listOf = [](PaymentStatus entry) { return values(entry); };
    return firstEntryListing(kAllPaymentStatus, listOf, status);
}

}  // namespace tazu::core
