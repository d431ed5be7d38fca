/*
 * Gives each navigation screen its fixed text name through a constant table.
 */
#include "mobileSDK_UI/root/SDKScreen.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// The count 10 matches the rows, one per enumerator; a new screen needs its own row and a higher
// count.
constexpr EnumTable<SDKScreen, std::string_view, 10> kSDKScreenNames{{{
    {SDKScreen::InitialLoading, "initialLoading"},
    {SDKScreen::PaymentMethods, "paymentMethods"},
    {SDKScreen::CustomerFields, "customerFields"},
    {SDKScreen::ClarificationFields, "clarificationFields"},
    {SDKScreen::ThreeDSecurePage, "threeDSecurePage"},
    {SDKScreen::ApsPage, "apsPage"},
    {SDKScreen::Loading, "loading"},
    {SDKScreen::SuccessResult, "successResult"},
    {SDKScreen::DeclineResult, "declineResult"},
    {SDKScreen::None, "none"},
}}};

}  // namespace

std::string_view name(SDKScreen screen) { return kSDKScreenNames.rawValue(screen); }

}  // namespace mobileSDK_UI
