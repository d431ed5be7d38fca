/*
 * Pins the tag and the name of the pay and init events. A tag is the event's position in the
 * contract, so the rows must stay in that order. The events are built with empty payloads, since
 * neither tag nor name depends on what they carry.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "mobileSDK_UI/contract/InitEvent.h"
#include "mobileSDK_UI/contract/PayEvent.h"

namespace mobileSDK_UI {
namespace {

TEST(PayEvent, TagsAndNamesInContractOrder) {
    const std::vector<std::pair<PayEvent, std::string_view>> rows{
        {PayEvent{PayEvent::OnCustomerFields{}}, "onCustomerFields"},
        {PayEvent{PayEvent::OnClarificationFields{}}, "onClarificationFields"},
        {PayEvent{PayEvent::OnCompleteWithDecline{}}, "onCompleteWithDecline"},
        {PayEvent{PayEvent::OnCompleteWithSuccess{}}, "onCompleteWithSuccess"},
        {PayEvent{PayEvent::OnStatusChanged{}}, "onStatusChanged"},
        {PayEvent{PayEvent::OnThreeDSecure{}}, "onThreeDSecure"},
        {PayEvent{PayEvent::OnPaymentCreated{}}, "onPaymentCreated"},
        {PayEvent{PayEvent::OnThreeDSecureRedirectComplete{}}, "onThreeDSecureRedirectComplete"},
    };
    // The row index is the expected tag: onCustomerFields is 0 and onThreeDSecureRedirectComplete
    // is 7. An event added in the middle would move every later tag.
    for (std::size_t tag = 0; tag < rows.size(); ++tag) {
        EXPECT_EQ(rows[tag].first.tag(), tag);
        EXPECT_EQ(name(rows[tag].first), rows[tag].second);
    }
}

TEST(InitEvent, TagsAndNamesInContractOrder) {
    const InitEvent restored{InitEvent::OnPaymentRestored{}};
    const InitEvent received{InitEvent::OnInitReceived{}};
    // A restored payment comes first, so swapping the two alternatives would fail on the tags even
    // with the names intact.
    EXPECT_EQ(restored.tag(), 0u);
    EXPECT_EQ(received.tag(), 1u);
    EXPECT_EQ(name(restored), "onPaymentRestored");
    EXPECT_EQ(name(received), "onInitReceived");
}

}  // namespace
}  // namespace mobileSDK_UI
