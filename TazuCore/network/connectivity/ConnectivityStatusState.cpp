/*
 * Gives each connectivity state its fixed upper-case text, and a value outside the enumerators the
 * text of the unknown state.
 */
#include "TazuCore/network/connectivity/ConnectivityStatusState.h"

namespace tazu::core {

std::string_view name(ConnectivityStatusState state) {
    switch (state) {
        case ConnectivityStatusState::Unknown: return "UNKNOWN";
        case ConnectivityStatusState::Disconnected: return "DISCONNECTED";
        case ConnectivityStatusState::Connected: return "CONNECTED";
    }
    return "UNKNOWN";
}

}  // namespace tazu::core
