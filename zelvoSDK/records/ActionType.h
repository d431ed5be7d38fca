#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace zelvoSDK {

// What the payment does. The raw values are shared with the UI, which converts by raw value.
enum class ActionType : std::int64_t {
    Sale = 1,
    Auth = 2,
    Tokenize = 3,
    Verify = 4,
};

inline constexpr std::array<ActionType, 4> kAllActionType{ActionType::Sale, ActionType::Auth, ActionType::Tokenize,
                                                          ActionType::Verify};

constexpr const std::array<ActionType, 4>& allCases(std::type_identity<ActionType>) { return kAllActionType; }
constexpr std::int64_t rawValue(ActionType action) { return static_cast<std::int64_t>(action); }

}  // namespace zelvoSDK
