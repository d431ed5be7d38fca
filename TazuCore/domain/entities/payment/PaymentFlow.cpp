/*
 * Answers a payment flow's name and whether it is final from one constant table.
 */
#include "TazuCore/domain/entities/payment/PaymentFlow.h"

#include <cstddef>

namespace tazu::core {
namespace {

struct FlowRow {
    std::string_view name;
    bool isFinal;
};

// Rows follow the enum's order, since the enumerator's number is the index. TRY_AGAIN counts as
// final although the customer may try again.
constexpr std::array<FlowRow, kAllPaymentFlow.size()> kFlowRows{{
    {"SUCCESS", true},
    {"FAIL", true},
    {"D3S", false},
    {"PROCESSING", false},
    {"TRY_AGAIN", true},
    {"DECLINE", true},
    {"CLARIFICATION", false},
}};

const FlowRow& row(PaymentFlow flow) { return kFlowRows[static_cast<std::size_t>(flow)]; }

}  // namespace

std::string_view name(PaymentFlow flow) { return row(flow).name; }
bool isFinal(PaymentFlow flow) { return row(flow).isFinal; }

}  // namespace tazu::core
