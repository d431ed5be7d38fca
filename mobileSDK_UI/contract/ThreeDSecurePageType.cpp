/*
 * Maps 3-D Secure page kinds to integers and to case names through two separate tables; only the
 * integer table is also read backwards.
 */
#include "mobileSDK_UI/contract/ThreeDSecurePageType.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// These integers repeat the enumerator values in the header, so a change has to be made in both
// places.
constexpr EnumTable<ThreeDSecurePageType, int, 3> kThreeDSecurePageTypeRawValues{{{
    {ThreeDSecurePageType::ThreeDs1, 1},
    {ThreeDSecurePageType::ThreeDs2Frictionless, 2},
    {ThreeDSecurePageType::ThreeDs2Challenge, 3},
}}};

constexpr EnumTable<ThreeDSecurePageType, std::string_view, 3> kPageTypeNames{{{
    {ThreeDSecurePageType::ThreeDs1, "THREE_DS_1"},
    {ThreeDSecurePageType::ThreeDs2Frictionless, "THREE_DS_2_FRICTIONLESS"},
    {ThreeDSecurePageType::ThreeDs2Challenge, "THREE_DS_2_CHALLENGE"},
}}};

}  // namespace

int rawValue(ThreeDSecurePageType type) { return kThreeDSecurePageTypeRawValues.rawValue(type); }
// An incoming 2 gives ThreeDs2Frictionless, while 4 gives nothing.
std::optional<ThreeDSecurePageType> threeDSecurePageTypeFromRawValue(int raw) {
    return kThreeDSecurePageTypeRawValues.fromRawValue(raw);
}
std::string_view name(ThreeDSecurePageType type) { return kPageTypeNames.rawValue(type); }

}  // namespace mobileSDK_UI
