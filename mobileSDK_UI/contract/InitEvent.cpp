/*
 * Names an opening event by using its variant index as the position in a table that follows the
 * variant's order.
 */
#include "mobileSDK_UI/contract/InitEvent.h"

#include <array>

namespace mobileSDK_UI {
namespace {

// By tag.
constexpr std::array<std::string_view, std::variant_size_v<InitEvent::Case>> kInitEventNames{
    "onPaymentRestored",
    "onInitReceived",
};

}  // namespace

std::string_view name(const InitEvent& event) { return kInitEventNames[event.tag()]; }

}  // namespace mobileSDK_UI
