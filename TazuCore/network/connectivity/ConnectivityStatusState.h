/*
 * Defines the three connectivity states, their list and their text form.
 */
#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

enum class ConnectivityStatusState { Unknown, Disconnected, Connected };

// Kept by hand: a new state must be added here and the array size raised.
inline constexpr std::array<ConnectivityStatusState, 3> kAllConnectivityStatusState{
    ConnectivityStatusState::Unknown, ConnectivityStatusState::Disconnected, ConnectivityStatusState::Connected};

std::string_view name(ConnectivityStatusState state);  // "UNKNOWN", "DISCONNECTED", "CONNECTED"

}  // namespace tazu::core
