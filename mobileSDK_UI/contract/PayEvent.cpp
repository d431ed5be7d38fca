/*
 * Names a payment event by its variant index: OnStatusChanged is the fifth alternative, index 4,
 * and so picks "onStatusChanged". Reordering the variant means reordering the table.
 */
#include "mobileSDK_UI/contract/PayEvent.h"

#include <array>

namespace mobileSDK_UI {
namespace {

// By tag.
constexpr std::array<std::string_view, std::variant_size_v<PayEvent::Case>> kPayEventNames{
    "onCustomerFields", "onClarificationFields", "onCompleteWithDecline", "onCompleteWithSuccess",
    "onStatusChanged",  "onThreeDSecure",        "onPaymentCreated",      "onThreeDSecureRedirectComplete",
};

}  // namespace

std::string_view name(const PayEvent& event) { return kPayEventNames[event.tag()]; }

}  // namespace mobileSDK_UI
