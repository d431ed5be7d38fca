#pragma once

#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// What the flow does with the customer's card. The raw values are shared with the public
// action of the facade.
enum class ActionType {
    Sale = 1,
    Auth = 2,
    Tokenize = 3,
    Verify = 4,
};

int rawValue(ActionType action);
// Nothing for 0, negative numbers and 5 and above.
std::optional<ActionType> actionTypeFromRawValue(int raw);
// Case name: "Sale", "Auth", "Tokenize", "Verify".
std::string_view name(ActionType action);

}  // namespace mobileSDK_UI
